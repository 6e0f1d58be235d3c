#include "picturebox.h"

#include "canvas.h"

#include <QPainter>

namespace plankora::ui {

PictureBox::PictureBox(QSize size, QWidget* parent)
    : QWidget(parent), m_image(size, QImage::Format_RGB32) {
    m_image.fill(kFaceColour);
    setFixedSize(size);
}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(image.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace plankora::ui
