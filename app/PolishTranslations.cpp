/*
 * Makes Polish the default locale and installs Qt's base Polish translator on the application.
 */
#include "app/PolishTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallPolishTranslations(QCoreApplication& app) {
    // The locale is set before loading, so it stays Polish even when the translations are missing.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_pl"), folder)) {
        // On failure the translator is deleted at once rather than left as a child of the
        // application.
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}
