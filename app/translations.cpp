// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace creaseby {

bool InstallTranslations(const QLocale& locale) {
    // Qt's own texts (the buttons of message boxes, the file and print dialogs) from where Qt keeps them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, "creaseby", "_", ":/i18n")) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    // Without a catalogue of its own the texts stay in English as written, but counted ones ("%n
    // warning(s)") take their English forms from the English catalogue.
    if (own->load(QLocale(QLocale::English, QLocale::UnitedKingdom), "creaseby", "_", ":/i18n")) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    return false;
}

}  // namespace creaseby
