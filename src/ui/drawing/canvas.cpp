#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

QImage PictureImage(QSize size, qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = 1;
    // a fractional ratio rounds up: the last logical pixel is whole
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

Canvas::Canvas(QImage& image) : m_image(&image) {
    if (m_image->format() != QImage::Format_RGB32 && m_image->format() != QImage::Format_ARGB32)
        m_image->convertTo(QImage::Format_RGB32);
    const double ratio = m_image->devicePixelRatio();
    m_ratio = ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
    m_font.setPixelSize(11);
    m_font.setStyleStrategy(QFont::NoAntialias);
}

int Canvas::width() const {
    return static_cast<int>(std::lround(m_image->width() / m_ratio));
}
int Canvas::height() const {
    return static_cast<int>(std::lround(m_image->height() / m_ratio));
}

long long Canvas::device(long long v) const {
    return static_cast<long long>(std::floor(static_cast<double>(v) * m_ratio));
}

long long Canvas::pathPoint(long long v) const {
    if (m_penWidth <= 1)
        return device(v);
    // a wide nib of an even width is centred on its pixel's leading edge: the device pixel
    // after the logical pixel's middle
    return static_cast<long long>(std::floor((static_cast<double>(v) + 0.5) * m_ratio));
}

int Canvas::devicePenWidth() const {
    if (m_penWidth <= 1)
        return 1;
    return std::max(1, static_cast<int>(std::lround(m_penWidth * m_ratio)));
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

void Canvas::plot(long long x, long long y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < m_image->width() && y < m_image->height())
        reinterpret_cast<QRgb*>(m_image->scanLine(static_cast<int>(y)))[x] = rgb;
}

void Canvas::stamp(long long x, long long y) {
    const QRgb rgb = rgbOf(m_penColour);
    const int width = devicePenWidth();
    if (width <= 1) {
        plot(x, y, rgb);
        return;
    }
    for (const QPoint& d : nibOffsets(width))
        plot(x + d.x(), y + d.y(), rgb);
}

namespace {

// A sloping line's pixel path from (x0, y0) to (x1, y1), and whether its last point is drawn.
struct Segment {
    long long x0, y0, x1, y1;
    bool drawEnd;
};

// Cuts a line reaching far outside to a box `margin` + 64 pixels larger than a `width` x
// `height` picture; what lies beyond the box never shows. False when nothing is inside.
bool clipToBox(Segment& s, int width, int height, int margin) {
    const double box = 64 + margin;
    const double left = -box, top = -box;
    const double right = width + box, bottom = height + box;
    double t0 = 0, t1 = 1;
    const double ddx = static_cast<double>(s.x1 - s.x0), ddy = static_cast<double>(s.y1 - s.y0);
    // Liang-Barsky: narrow [t0, t1] by each side of the box
    const double p[4] = {-ddx, ddx, -ddy, ddy};
    const double q[4] = {static_cast<double>(s.x0) - left, right - static_cast<double>(s.x0),
                         static_cast<double>(s.y0) - top, bottom - static_cast<double>(s.y0)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const long long cx0 = std::llround(static_cast<double>(s.x0) + t0 * ddx);
    const long long cy0 = std::llround(static_cast<double>(s.y0) + t0 * ddy);
    const long long cx1 = std::llround(static_cast<double>(s.x0) + t1 * ddx);
    const long long cy1 = std::llround(static_cast<double>(s.y0) + t1 * ddy);
    if (t1 < 1)
        s.drawEnd = true; // the real end lies beyond the box
    s.x0 = cx0;
    s.y0 = cy0;
    s.x1 = cx1;
    s.y1 = cy1;
    return true;
}

// Bresenham: calls `stampAt` at every point of the segment's path.
template <typename Stamp> void walkSloping(Segment s, Stamp stampAt) {
    long long x0 = s.x0, y0 = s.y0;
    const long long dx = std::llabs(s.x1 - x0);
    const long long dy = -std::llabs(s.y1 - y0);
    const int sx = x0 < s.x1 ? 1 : -1;
    const int sy = y0 < s.y1 ? 1 : -1;
    long long err = dx + dy;
    while (true) {
        const bool atEnd = x0 == s.x1 && y0 == s.y1;
        if (atEnd && !s.drawEnd)
            break;
        stampAt(x0, y0);
        if (atEnd)
            break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace

void Canvas::lineTo(int x, int y) {
    const long long fromX = pathPoint(m_x);
    const long long fromY = pathPoint(m_y);
    const bool horizontal = m_y == y;
    const bool vertical = m_x == x;
    m_x = x;
    m_y = y;
    const long long toX = pathPoint(x);
    const long long toY = pathPoint(y);
    const QRgb rgb = rgbOf(m_penColour);
    const int penWidth = devicePenWidth();
    const std::vector<QPoint> nib = nibOffsets(penWidth);
    const bool thin = m_penWidth <= 1;
    auto stampAt = [&](long long px, long long py) {
        for (const QPoint& d : nib)
            plot(px + d.x(), py + d.y(), rgb);
    };

    // Straight lines walk only the part that can touch the picture, so a far-away end costs
    // nothing. A thin line stops one pixel short of (x, y); a wide one is drawn whole, its
    // round ends included.
    const long long margin = penWidth + 1;
    if (horizontal || vertical) {
        const long long from = horizontal ? fromX : fromY;
        const long long to = horizontal ? toX : toY;
        const long long lo = -margin;
        const long long hi = (horizontal ? m_image->width() : m_image->height()) + margin;
        const long long start = std::clamp(from, lo, hi);
        const long long end = std::clamp(to, lo, hi);
        const int step = from < to ? 1 : -1;
        for (long long c = start; c != end; c += step)
            horizontal ? stampAt(c, toY) : stampAt(toX, c);
        if (!thin && end == to)
            horizontal ? stampAt(end, toY) : stampAt(toX, end);
        return;
    }

    // Sloping lines: a line reaching far outside is first cut down to what can show.
    Segment s{fromX, fromY, toX, toY, !thin};
    constexpr long long kFar = 1 << 15;
    if ((std::llabs(s.x1 - s.x0) > kFar || std::llabs(s.y1 - s.y0) > kFar) &&
        !clipToBox(s, m_image->width(), m_image->height(), static_cast<int>(margin)))
        return;
    walkSloping(s, stampAt);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    fillRect(left, top, right, bottom);
    // The outline runs along the outermost pixels of the box: a thin one along its outermost
    // device pixels. Only the part of the outline near the picture can show.
    const bool thin = m_penWidth <= 1;
    const long long l = pathPoint(left);
    const long long t = pathPoint(top);
    const long long r = thin ? device(right) - 1 : pathPoint(right - 1);
    const long long b = thin ? device(bottom) - 1 : pathPoint(bottom - 1);
    const long long margin = devicePenWidth() + 1;
    for (long long x = std::max(l, -margin); x <= std::min(r, m_image->width() + margin); ++x) {
        stamp(x, t);
        stamp(x, b);
    }
    for (long long y = std::max(t, -margin); y <= std::min(b, m_image->height() + margin); ++y) {
        stamp(l, y);
        stamp(r, y);
    }
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const auto l = static_cast<int>(std::clamp(device(left), 0LL, 1LL * m_image->width()));
    const auto t = static_cast<int>(std::clamp(device(top), 0LL, 1LL * m_image->height()));
    const auto r = static_cast<int>(std::clamp(device(right), 0LL, 1LL * m_image->width()));
    const auto b = static_cast<int>(std::clamp(device(bottom), 0LL, 1LL * m_image->height()));
    const QRgb rgb = rgbOf(m_brush);
    for (int y = t; y < b; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image->scanLine(y));
        std::fill(line + l, line + std::max(l, r), rgb);
    }
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    // A device pixel belongs to the ellipse when its centre lies inside the ellipse inscribed
    // in the box; the outline is every such pixel with a side neighbour outside.
    const long long l = device(left), t = device(top), r = device(right), b = device(bottom);
    const double cx = static_cast<double>(l + r) / 2.0;
    const double cy = static_cast<double>(t + b) / 2.0;
    const double rx = static_cast<double>(r - l) / 2.0;
    const double ry = static_cast<double>(b - t) / 2.0;
    auto inside = [&](long long x, long long y) {
        if (x < l || x >= r || y < t || y >= b)
            return false;
        const double ex = (static_cast<double>(x) + 0.5 - cx) / rx;
        const double ey = (static_cast<double>(y) + 0.5 - cy) / ry;
        return ex * ex + ey * ey <= 1.0 + 1e-9;
    };
    const QRgb brush = rgbOf(m_brush);
    std::vector<QPoint> outline;
    // Only the part of the box near the picture can show.
    const long long margin = devicePenWidth() + 1;
    const auto fromY = static_cast<int>(std::max(t, -margin));
    const auto toY = static_cast<int>(std::min(b, m_image->height() + margin));
    const auto fromX = static_cast<int>(std::max(l, -margin));
    const auto toX = static_cast<int>(std::min(r, m_image->width() + margin));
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

template <typename Draw> void Canvas::paint(Draw draw) {
    QPainter painter(m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // a pen of 1 is one device pixel at any pixel ratio
    QPen pen(m_penColour, m_penWidth);
    pen.setCosmetic(m_penWidth <= 1);
    painter.setPen(pen);
    painter.setBrush(m_brush);
    painter.setFont(m_font);
    draw(painter);
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    QFontMetrics metrics(m_font);
    fillRect(x, y, x + metrics.horizontalAdvance(text), y + metrics.height());
    paint([&](QPainter& painter) {
        painter.setPen(m_fontColour);
        painter.drawText(x, y + metrics.ascent(), text);
    });
}

void Canvas::strokeLine(int x1, int y1, int x2, int y2) {
    paint([&](QPainter& painter) { painter.drawLine(x1, y1, x2, y2); });
}

void Canvas::polygon(const QPolygon& corners) {
    paint([&](QPainter& painter) { painter.drawPolygon(corners); });
}

void Canvas::textCentred(const QRect& box, const QString& text) {
    paint([&](QPainter& painter) {
        painter.setPen(m_fontColour);
        painter.drawText(box, Qt::AlignCenter, text);
    });
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(m_font).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& /*text*/) const {
    return QFontMetrics(m_font).height();
}

void Canvas::floodFill(int logicalX, int logicalY, const QColor& border) {
    const int w = m_image->width();
    const int h = m_image->height();
    const long long deviceX = device(logicalX), deviceY = device(logicalY);
    if (deviceX < 0 || deviceY < 0 || deviceX >= w || deviceY >= h)
        return;
    const auto x = static_cast<int>(deviceX), y = static_cast<int>(deviceY);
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
