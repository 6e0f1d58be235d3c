#include "tfmain.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plankora"));
    QApplication::setApplicationDisplayName(plankora::ui::TFMain::kTitle);
    plankora::ui::installQtTranslation(); // Qt's own dialogs and menus in Russian when installed

    plankora::ui::TFMain window;
    window.show();
    return app.exec();
}
