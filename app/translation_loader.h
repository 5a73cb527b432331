#pragma once

class QCoreApplication;
class QTranslator;

// Installs the translation of the player's language, as the system locale names it (LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG), from the translations beside the application images.
// The translator belongs to `app`; none, and the texts stay English, when that language has no
// translation. English's own plural forms are installed first in any case. The numbers then
// take that language's form too.
QTranslator* install_translation(QCoreApplication& app);
