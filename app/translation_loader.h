#pragma once

class QCoreApplication;

// Installs the translation of the player's language, as the system locale names it (LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG), from the translations beside the application images.
// False, and the texts stay English, when there is none for that language.
bool install_translation(QCoreApplication& app);
