// Writes the general page's state after every step of the edit walk (pageWalk in
// pagestate.h) to the file named by the first argument: the texts, what the dialogs said
// and a hash of the picture's pixels. Two builds of the page that behave the same write the
// same bytes.

#include "pagestate.h"

#include <QFile>
#include <QTemporaryDir>

using namespace plankora::ui;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: dump_generalpage OUTPUT");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir dir;
    const UiWindow ui;
    QString out = QStringLiteral("== empty page\n") + pageState(ui).dump();
    for (const PageStep& step : pageWalk(dir.filePath(QStringLiteral("scheme.txt")))) {
        step.run(ui);
        out += QStringLiteral("== ") + QString::fromUtf8(step.name) + u'\n' + saidAndCleared(ui) +
               u'\n' + pageState(ui).dump();
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(out.toUtf8());
    return 0;
}
