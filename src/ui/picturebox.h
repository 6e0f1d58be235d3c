#pragma once
/// \file picturebox.h
/// A picture control: shows a QImage of fixed size at its top-left corner and nothing else.
/// A picture drawn through setDrawing follows the screen: it is drawn at the device pixel
/// ratio of the screen the window is on, and drawn anew when the window moves to a screen of
/// another ratio.

#include <QImage>
#include <QWidget>

#include <functional>

class QEvent;

namespace plankora::ui {

class Canvas;

/// True for the events that tell a widget its window's device pixel ratio may have changed
/// (the window moved to another screen, or the screen's ratio changed).
bool isPixelRatioChange(const QEvent* event);

class PictureBox : public QWidget {
public:
    /// An empty picture; a form gives it its size through setPictureSize.
    explicit PictureBox(QWidget* parent = nullptr);
    /// A picture of `size` pixels filled with the face colour.
    PictureBox(QSize size, QWidget* parent = nullptr);

    /// The picture itself; draw on it through a Canvas, then call update(). A picture with a
    /// drawing is at the screen's device pixel ratio (its pixels are device pixels); any other
    /// is at ratio 1.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    /// Shows `image` at its own device pixel ratio; the control takes its logical size.
    void setImage(const QImage& image);

    /// A new picture of `size` logical pixels filled with the face colour; the control takes
    /// its size.
    void setPictureSize(QSize size);

    /// How the picture is drawn: `draw` paints it on a canvas of the picture's logical size,
    /// now and whenever the device pixel ratio changes. The picture keeps what was drawn before
    /// unless the ratio changed (then it starts from the face colour).
    void setDrawing(std::function<void(Canvas&)> draw);
    /// Draws the picture anew with its drawing, at the current device pixel ratio.
    void redraw();

    QSize sizeHint() const override { return m_size; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The face-coloured picture of the box's size at `ratio`.
    void resetImage(qreal ratio);
    /// Redraws when the picture's ratio is not the screen's.
    void followScreen();

    QImage m_image;
    QSize m_size{0, 0};
    std::function<void(Canvas&)> m_draw;
};

} // namespace plankora::ui
