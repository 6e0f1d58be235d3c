/*
 * Renders the icon's SVG once per listed size, so each pixmap is drawn at its own size.
 */
#include "programicon.h"

#include "svgpicture.h"

#include <QFile>
#include <QPixmap>

namespace plankora::ui {

QIcon ProgramIcon() {
    QFile file(QString::fromLatin1(kIconResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray svg = file.readAll();
    QIcon icon;
    for (int size : kIconSizes) {
        const QImage image = SvgPicture(svg, QSize(size, size));
        // A size that fails to render is left out of the icon.
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace plankora::ui
