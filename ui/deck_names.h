#pragma once

#include <QString>

// The name a player reads for a deck name ("lantern" is "Lantern"); empty for no deck.
QString display_name_of(const QString& deck_name);
