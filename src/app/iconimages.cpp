// Writes the program's icon as PNG files of every theme size, for installing into the
// desktop's icon theme: iconimages SVG OUTDIR NAME gives OUTDIR/<n>x<n>/apps/NAME.png.

#include "svgpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: iconimages SVG OUTDIR NAME\n", stderr);
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QByteArray svg = file.readAll();
    for (int size : plankora::ui::kIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QImage image = plankora::ui::SvgPicture(svg, QSize(size, size));
        const QString path = dir + QLatin1Char('/') + args.at(3) + QStringLiteral(".png");
        if (image.isNull() || !QDir().mkpath(dir) || !image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
