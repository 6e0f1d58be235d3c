/*
 * Fits an SVG's own size into the requested one and renders it there in one function.
 */
#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace plankora::ui {

QImage SvgPicture(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF drawn = renderer.defaultSize();
    if (drawn.isEmpty())
        drawn = QSizeF(size);
    // A 200 x 100 drawing in a 64 x 64 image becomes 64 x 32, which puts its corner at (0, 16).
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(corner, drawn));
    return image;
}

} // namespace plankora::ui
