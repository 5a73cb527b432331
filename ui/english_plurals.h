#pragma once

class QCoreApplication;

// The texts are written in English with one form per count ("%n cards"); the English forms for
// one ("1 card") come from a translation of their own, built into the program so that they are
// never missing. Installed before any other translation, which then takes precedence.
void install_english_plurals(QCoreApplication& app);
