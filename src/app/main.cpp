#include "tfmain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plankora"));
    QApplication::setApplicationDisplayName(plankora::ui::TFMain::kTitle);

    plankora::ui::TFMain window;
    window.show();
    return app.exec();
}
