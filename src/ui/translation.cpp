#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plankora::ui {

bool installQtTranslation() {
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Owned by the application; "qt_ru" pulls in the module catalogues it names (qtbase_ru).
    auto* translator = new QTranslator(app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"),
                          QStringLiteral("_"), dir) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace plankora::ui
