#pragma once
/// \file canvas.h
/// A small drawing surface over a QImage with the primitives the pictures are described in:
/// pen, brush, font colour, move/line, rectangle, ellipse, text out, text width, flood fill.
/// Non-antialiased, logical pixels. Lines leave out their end point; rectangles and ellipses
/// take corners (left, top) and (right, bottom) with the right and bottom edges outside.
/// On an image of a device pixel ratio above 1 (a high-density screen) the figures keep their
/// place and size in logical pixels and are drawn in the finer device pixels: a pen of 1 is one
/// device pixel wide, a wider pen and every fill scale with the ratio.
/// Pictures drawn in the painter's manner use strokeLine, polygon and textCentred instead:
/// both ends of a line drawn, square line ends, text laid out in a box.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace plankora::ui {

/// The system colour of button faces, the background of every picture.
inline const QColor kFaceColour(240, 240, 240);

/// An image of `size` logical pixels at the device pixel `ratio`: (size x ratio) pixels, not
/// filled. At a ratio of 1 an image of `size` pixels.
QImage PictureImage(QSize size, qreal ratio);

class Canvas {
public:
    /// Draws on `image` (not owned; it must outlive the canvas) at its device pixel ratio.
    explicit Canvas(QImage& image);

    /// The picture's size in logical pixels.
    int width() const;
    int height() const;
    QImage& image() { return *m_image; }

    void setPen(const QColor& colour, int width = 1);
    void setPenColour(const QColor& colour);
    void setPenWidth(int width);
    void setBrush(const QColor& colour);
    void setFontColour(const QColor& colour);
    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }

    void moveTo(int x, int y);
    /// Line from the current position to (x, y), end point excluded; (x, y) becomes current.
    void lineTo(int x, int y);
    /// Outline with the pen, inside filled with the brush.
    void rectangle(int left, int top, int right, int bottom);
    /// Brush only, no outline.
    void fillRect(int left, int top, int right, int bottom);
    /// Ellipse in the box, outline with the pen, inside with the brush.
    void ellipse(int left, int top, int right, int bottom);
    /// Text with its top-left corner at (x, y), in the font colour, on the brush colour.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    /// Fills the area around (x, y) that is bounded by pixels of `border` with the brush.
    void floodFill(int x, int y, const QColor& border);

    /// Line from (x1, y1) to (x2, y2) as the painter strokes it: both ends drawn, a wide pen
    /// with square ends reaching half its width past them. The current position stays.
    void strokeLine(int x1, int y1, int x2, int y2);
    /// Closed polygon through `corners`: outline with the pen, inside filled with the brush.
    void polygon(const QPolygon& corners);
    /// Text centred in `box` in the font colour, over what is there (no background); a text
    /// larger than the box is cut at its edges.
    void textCentred(const QRect& box, const QString& text);

private:
    /// The first device pixel of logical pixel `v` along either axis.
    long long device(long long v) const;
    /// Where a path through logical pixel `v` runs in device pixels: its first device pixel
    /// for a pen of 1, its middle for a wider pen.
    long long pathPoint(long long v) const;
    /// The pen's width in device pixels: a pen of 1 stays one device pixel wide.
    int devicePenWidth() const;
    /// One device pixel, clipped to the picture.
    void plot(long long x, long long y, QRgb rgb);
    /// The pen's nib at one device point of a path.
    void stamp(long long x, long long y);
    /// Runs `draw` with a painter on the picture set up like the canvas: no smoothing, the
    /// pen, brush and font of the canvas.
    template <typename Draw> void paint(Draw draw);

    QImage* m_image;
    double m_ratio = 1; // device pixels per logical pixel
    QColor m_penColour = Qt::black;
    int m_penWidth = 1;
    QColor m_brush = Qt::white;
    QColor m_fontColour = Qt::black;
    QFont m_font;
    int m_x = 0;
    int m_y = 0;
};

} // namespace plankora::ui
