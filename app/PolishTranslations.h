// Qt's own texts in Polish whatever the system's language: the file dialog
// and the message boxes get their buttons and titles from these.
#pragma once

class QCoreApplication;

// Loads Qt's Polish translations from Qt's translations folder and makes
// Polish the default locale. False when the translations are not installed.
bool InstallPolishTranslations(QCoreApplication& app);
