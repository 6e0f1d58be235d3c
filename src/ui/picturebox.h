#pragma once
/// \file picturebox.h
/// A picture control: shows a QImage of fixed size at its top-left corner and nothing else.

#include <QImage>
#include <QWidget>

namespace plankora::ui {

class PictureBox : public QWidget {
public:
    /// An empty picture; a form gives it its size through setPictureSize.
    explicit PictureBox(QWidget* parent = nullptr);
    /// A picture of `size` pixels filled with the face colour.
    PictureBox(QSize size, QWidget* parent = nullptr);

    /// The picture itself; draw on it through a Canvas, then call update().
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    /// A new picture of `size` pixels filled with the face colour; the control takes its size.
    void setPictureSize(QSize size);

    QSize sizeHint() const override { return m_image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace plankora::ui
