#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace plankora::ui {

namespace {

QRgb rgbOf(const QColor& colour) {
    return colour.rgb() | 0xFF000000u;
}

// Pixels a pen of `width` covers around one point of its path, as offsets. A wide pen is a
// round nib centred on the path: a width of 3 covers the 3 x 3 square around the point.
std::vector<QPoint> nibOffsets(int width) {
    std::vector<QPoint> offsets;
    if (width <= 1) {
        offsets.emplace_back(0, 0);
        return offsets;
    }
    const int low = -(width / 2);
    const int high = low + width - 1;
    const double centre = (low + high) / 2.0;
    const double radius = width / 2.0;
    for (int dy = low; dy <= high; ++dy)
        for (int dx = low; dx <= high; ++dx) {
            double ex = dx - centre;
            double ey = dy - centre;
            if (ex * ex + ey * ey <= radius * radius + 1e-9)
                offsets.emplace_back(dx, dy);
        }
    return offsets;
}

} // namespace

Canvas::Canvas(QImage& image) : m_image(&image) {
    if (m_image->format() != QImage::Format_RGB32 && m_image->format() != QImage::Format_ARGB32)
        m_image->convertTo(QImage::Format_RGB32);
    m_font.setPixelSize(11);
    m_font.setStyleStrategy(QFont::NoAntialias);
}

int Canvas::width() const {
    return m_image->width();
}
int Canvas::height() const {
    return m_image->height();
}

void Canvas::setPen(const QColor& colour, int width) {
    m_penColour = colour;
    m_penWidth = std::max(1, width);
}
void Canvas::setPenColour(const QColor& colour) {
    m_penColour = colour;
}
void Canvas::setPenWidth(int width) {
    m_penWidth = std::max(1, width);
}
void Canvas::setBrush(const QColor& colour) {
    m_brush = colour;
}
void Canvas::setFontColour(const QColor& colour) {
    m_fontColour = colour;
}
void Canvas::setFont(const QFont& font) {
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::moveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void Canvas::plot(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < m_image->width() && y < m_image->height())
        reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = rgb;
}

void Canvas::stamp(int x, int y) {
    const QRgb rgb = rgbOf(m_penColour);
    if (m_penWidth <= 1) {
        plot(x, y, rgb);
        return;
    }
    for (const QPoint& d : nibOffsets(m_penWidth))
        plot(x + d.x(), y + d.y(), rgb);
}

void Canvas::lineTo(int x, int y) {
    const QRgb rgb = rgbOf(m_penColour);
    const std::vector<QPoint> nib = nibOffsets(m_penWidth);
    // Bresenham from the current position; a thin line stops one pixel short of (x, y),
    // a wide one is drawn whole, its round ends included.
    int x0 = m_x;
    int y0 = m_y;
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const bool thin = m_penWidth <= 1;
    // Clip the walk to what can touch the picture, so a far-away point costs nothing.
    const int margin = m_penWidth + 1;
    const bool horizontal = dy == 0;
    const bool vertical = dx == 0;
    if (horizontal || vertical) {
        auto clampTo = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
        if (horizontal) {
            int lo = -margin, hi = m_image->width() + margin;
            int start = clampTo(x0, lo, hi), end = clampTo(x, lo, hi);
            bool endInside = end == x;
            for (int cx = start; cx != end; cx += sx)
                for (const QPoint& d : nib)
                    plot(cx + d.x(), y0 + d.y(), rgb);
            if (!thin && endInside)
                for (const QPoint& d : nib)
                    plot(end + d.x(), y0 + d.y(), rgb);
        } else {
            int lo = -margin, hi = m_image->height() + margin;
            int start = clampTo(y0, lo, hi), end = clampTo(y, lo, hi);
            bool endInside = end == y;
            for (int cy = start; cy != end; cy += sy)
                for (const QPoint& d : nib)
                    plot(x0 + d.x(), cy + d.y(), rgb);
            if (!thin && endInside)
                for (const QPoint& d : nib)
                    plot(x0 + d.x(), end + d.y(), rgb);
        }
        m_x = x;
        m_y = y;
        return;
    }
    while (true) {
        const bool atEnd = x0 == x && y0 == y;
        if (atEnd && thin)
            break;
        for (const QPoint& d : nib)
            plot(x0 + d.x(), y0 + d.y(), rgb);
        if (atEnd)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    m_x = x;
    m_y = y;
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    fillRect(left, top, right, bottom);
    // The outline runs along the outermost pixels of the box.
    // Only the part of the outline near the picture can show.
    const int r = right - 1;
    const int b = bottom - 1;
    const int margin = m_penWidth + 1;
    for (int x = std::max(left, -margin); x <= std::min(r, width() + margin); ++x) {
        stamp(x, top);
        stamp(x, b);
    }
    for (int y = std::max(top, -margin); y <= std::min(b, height() + margin); ++y) {
        stamp(left, y);
        stamp(r, y);
    }
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_image->width());
    bottom = std::min(bottom, m_image->height());
    const QRgb rgb = rgbOf(m_brush);
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image->scanLine(y));
        std::fill(line + left, line + std::max(left, right), rgb);
    }
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const int w = right - left;
    const int h = bottom - top;
    if (w < 1 || h < 1)
        return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in
    // the box; the outline is every such pixel with a side neighbour outside.
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    auto inside = [&](int x, int y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        const double ex = (x + 0.5 - cx) / rx;
        const double ey = (y + 0.5 - cy) / ry;
        return ex * ex + ey * ey <= 1.0 + 1e-9;
    };
    const QRgb brush = rgbOf(m_brush);
    std::vector<QPoint> outline;
    // Only the part of the box near the picture can show.
    const int margin = m_penWidth + 1;
    const int fromY = std::max(top, -margin), toY = std::min(bottom, height() + margin);
    const int fromX = std::max(left, -margin), toX = std::min(right, width() + margin);
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            if (!inside(x, y))
                continue;
            if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
                outline.emplace_back(x, y);
            else
                plot(x, y, brush);
        }
    for (const QPoint& p : outline)
        stamp(p.x(), p.y());
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    QFontMetrics metrics(m_font);
    fillRect(x, y, x + metrics.horizontalAdvance(text), y + metrics.height());
    QPainter painter(m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(m_font);
    painter.setPen(m_fontColour);
    painter.drawText(x, y + metrics.ascent(), text);
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(m_font).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& /*text*/) const {
    return QFontMetrics(m_font).height();
}

void Canvas::floodFill(int x, int y, const QColor& border) {
    const int w = m_image->width();
    const int h = m_image->height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    const QRgb stop = rgbOf(border) & 0xFFFFFFu;
    auto pixelAt = [&](int px, int py) {
        return reinterpret_cast<const QRgb*>(m_image->constScanLine(py))[px] & 0xFFFFFFu;
    };
    if (pixelAt(x, y) == stop)
        return;
    // Everything side-connected to the start that is not the border colour takes the brush;
    // visited pixels are tracked apart, since the brush may match colours met on the way.
    const QRgb fill = rgbOf(m_brush);
    std::vector<unsigned char> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto index = [w](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(px);
    };
    std::vector<QPoint> stack;
    stack.emplace_back(x, y);
    seen[index(x, y)] = 1;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        plot(p.x(), p.y(), fill);
        const QPoint next[4] = {
            {p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
        for (const QPoint& n : next) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                continue;
            if (seen[index(n.x(), n.y())] || pixelAt(n.x(), n.y()) == stop)
                continue;
            seen[index(n.x(), n.y())] = 1;
            stack.push_back(n);
        }
    }
}

} // namespace plankora::ui
