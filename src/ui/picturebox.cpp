/*
 * Keeps the picture as an image in memory, which painting merely copies to the widget. With a
 * drawing set, the image is made at the screen's ratio; a ratio event and each paint both compare
 * the two and run the drawing again on a mismatch. The control's size is logical, so it keeps its
 * extent when the ratio changes.
 */
#include "picturebox.h"

#include "canvas.h"

#include <QEvent>
#include <QPainter>

#include <utility>

namespace plankora::ui {

bool isPixelRatioChange(const QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return event->type() == QEvent::ScreenChangeInternal;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

PictureBox::PictureBox(QSize size, QWidget* parent) : QWidget(parent) {
    setPictureSize(size);
}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    // An image 200 pixels wide at ratio 2 makes the control 100 wide.
    m_size = image.deviceIndependentSize().toSize();
    setFixedSize(m_size);
    update();
}

void PictureBox::setPictureSize(QSize size) {
    m_size = size;
    resetImage(m_draw ? devicePixelRatioF() : 1.0);
    setFixedSize(size);
    update();
}

void PictureBox::resetImage(qreal ratio) {
    m_image = PictureImage(m_size, ratio);
    m_image.fill(kFaceColour);
}

void PictureBox::setDrawing(std::function<void(Canvas&)> draw) {
    m_draw = std::move(draw);
    redraw();
}

void PictureBox::redraw() {
    if (!m_draw)
        return;
    const qreal ratio = devicePixelRatioF();
    // At an unchanged ratio the drawing goes over the old picture, so it must cover whatever it
    // wants gone.
    if (m_image.devicePixelRatio() != ratio)
        resetImage(ratio);
    Canvas canvas(m_image);
    m_draw(canvas);
    update();
}

void PictureBox::followScreen() {
    if (m_draw && m_image.devicePixelRatio() != devicePixelRatioF())
        redraw();
}

bool PictureBox::event(QEvent* event) {
    if (isPixelRatioChange(event))
        followScreen();
    return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // a window shown on a screen of another ratio than the one it was made for
    followScreen();
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace plankora::ui
