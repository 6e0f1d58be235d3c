#include "picturebox.h"

#include "canvas.h"

#include <QPainter>

namespace plankora::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

PictureBox::PictureBox(QSize size, QWidget* parent) : QWidget(parent) {
    setPictureSize(size);
}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(image.size());
    update();
}

void PictureBox::setPictureSize(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kFaceColour);
    setImage(image);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace plankora::ui
