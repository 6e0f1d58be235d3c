#include "rafterpictures.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace plankora::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

bool isCantilever(SimpleLength field) {
    return field == slConsoleLeft || field == slConsoleRight;
}

// Where the members lie: cantilevers 24 px, the spans share the rest of the beam between
// x = 40 and 172; the beam rises from left to right, 44 px over its whole length.
struct Layout {
    std::vector<int> ends; ///< x of every member end, left to right
    int yAt(int x) const {
        const int left = ends.front(), right = ends.back();
        return 90 - (x - left) * 44 / (right - left);
    }
};

std::optional<Layout> layoutOf(const RafterPictureInput& in) {
    const int x0 = 40, x1 = 172, cantilever = 24;
    if (in.members.empty() || in.nodeKinds.size() != in.members.size() + 1)
        return std::nullopt;
    const auto cantilevers =
        static_cast<int>(std::count_if(in.members.begin(), in.members.end(), isCantilever));
    const int spans = static_cast<int>(in.members.size()) - cantilevers;
    if (spans < 1 || x1 - x0 - cantilevers * cantilever < spans)
        return std::nullopt;
    const int spanWidth = (x1 - x0 - cantilevers * cantilever) / spans;
    Layout layout{{x0}};
    for (SimpleLength field : in.members)
        layout.ends.push_back(layout.ends.back() + (isCantilever(field) ? cantilever : spanWidth));
    return layout;
}

// A filled arrowhead with its tip at (x, y), pointing along (dx, dy) (a unit step).
void arrowHead(Canvas& c, int x, int y, int dx, int dy) {
    const int back = 5, side = 2;
    const QPoint tip(x, y);
    const QPoint base(x - dx * back, y - dy * back);
    const QPoint across(-dy * side, dx * side);
    c.polygon(QPolygon({tip, base + across, base - across}));
}

// Load q: a row of arrows over the whole length down to the beam, joined at their tails.
void drawLoad(Canvas& c, const Layout& l) {
    const int yLoad = 16, left = l.ends.front(), right = l.ends.back();
    c.strokeLine(left, yLoad, right, yLoad);
    for (int x = left; x <= right; x += 10) {
        const int tip = l.yAt(x) - 3;
        c.strokeLine(x, yLoad, x, tip);
        arrowHead(c, x, tip, 0, 1);
    }
    c.textCentred(QRect(left, 0, right - left, yLoad - 1), QStringLiteral("q"));
}

// A hinged support: a white triangle with its apex under the beam, a hatched ground line.
void support(Canvas& c, int x, int y) {
    c.setBrush(kWhite);
    c.polygon(QPolygon({QPoint(x, y + 1), QPoint(x - 5, y + 9), QPoint(x + 5, y + 9)}));
    c.setBrush(kBlack);
    c.strokeLine(x - 8, y + 10, x + 8, y + 10);
    for (int h = x - 7; h <= x + 5; h += 4)
        c.strokeLine(h, y + 13, h + 3, y + 10);
}

// Supports under every member end that is not a free end; their columns, left to right.
std::vector<int> drawSupports(Canvas& c, const Layout& l, const std::vector<std::int32_t>& kinds) {
    std::vector<int> xs;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != nkFree) {
            support(c, l.ends[i], l.yAt(l.ends[i]));
            xs.push_back(l.ends[i]);
        }
    }
    return xs;
}

// H between the levels of the first and the last support, dimensioned at the left; the
// upper level runs dotted over to the last support.
void drawHeight(Canvas& c, const Layout& l, const std::vector<int>& supports) {
    const int yFirst = l.yAt(supports.front()), yLast = l.yAt(supports.back());
    const int xDim = 16;
    c.strokeLine(xDim - 4, yFirst, supports.front() - 7, yFirst);
    for (int x = xDim - 4; x <= supports.back(); x += 3)
        c.fillRect(x, yLast, x + 1, yLast + 1); // one dot in every three pixels
    c.strokeLine(xDim, yLast, xDim, yFirst);
    arrowHead(c, xDim, yLast, 0, -1);
    arrowHead(c, xDim, yFirst, 0, 1);
    c.textCentred(QRect(0, yLast, xDim - 3, yFirst - yLast), QStringLiteral("H"));
}

// Horizontal projections along the bottom, each member's named after its length field.
void drawProjections(Canvas& c, const Layout& l, const std::vector<SimpleLength>& members) {
    static const char* const names[5] = {"A", "L1", "L2", "L3", "B"};
    const int yDim = 110;
    c.strokeLine(l.ends.front(), yDim, l.ends.back(), yDim);
    for (int x : l.ends)
        c.strokeLine(x, yDim - 4, x, yDim + 5);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int field = std::clamp(static_cast<int>(members[i]), 0, 4);
        c.textCentred(QRect(l.ends[i], yDim + 2, l.ends[i + 1] - l.ends[i], c.height() - yDim - 2),
                      QString::fromLatin1(names[field]));
    }
}

} // namespace

RafterPictureInput RafterPictureOf(int scheme) {
    RafterPictureInput picture;
    for (const SimpleMember& m : SimpleMembers(scheme))
        picture.members.push_back(m.field);
    picture.nodeKinds = SimpleNodeKinds(scheme);
    return picture;
}

void DrawRafterPicture(Canvas& canvas, const RafterPictureInput& input) {
    canvas.setBrush(kWhite);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    const std::optional<Layout> layout = layoutOf(input);
    if (!layout)
        return;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    canvas.setFont(font);
    canvas.setFontColour(kBlack);
    canvas.setPen(kBlack, 1);
    canvas.setBrush(kBlack);
    drawLoad(canvas, *layout);
    // the beam
    canvas.setPenWidth(2);
    canvas.strokeLine(layout->ends.front(), layout->yAt(layout->ends.front()), layout->ends.back(),
                      layout->yAt(layout->ends.back()));
    canvas.setPenWidth(1);
    const std::vector<int> supports = drawSupports(canvas, *layout, input.nodeKinds);
    if (!supports.empty())
        drawHeight(canvas, *layout, supports);
    drawProjections(canvas, *layout, input.members);
}

QImage RafterPicture(const RafterPictureInput& input, qreal ratio) {
    QImage image = PictureImage(QSize(kRafterPictureWidth, kRafterPictureHeight), ratio);
    Canvas canvas(image);
    DrawRafterPicture(canvas, input);
    return image;
}

void DrawRafterReportPicture(Canvas& canvas, const RafterReportInput& input) {
    canvas.setBrush(kWhite);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    // the button's drawing, each pixel doubled, so the report shows exactly that scheme
    const QImage scheme = RafterPicture(input.scheme)
                              .scaled(2 * kRafterPictureWidth, 2 * kRafterPictureHeight,
                                      Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter painter(&canvas.image());
        painter.drawImage(0, 0, scheme);
    }
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(14);
    canvas.setFont(font);
    canvas.setFontColour(kBlack);
    int y = kRafterFiguresTop;
    for (const std::string& line : input.figures) {
        canvas.textOut(kRafterFiguresLeft, y, QString::fromStdString(line));
        y += kRafterFigureLine;
    }
}

QImage RafterReportPicture(const RafterReportInput& input) {
    QImage image(kRafterReportWidth, kRafterReportHeight, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawRafterReportPicture(canvas, input);
    return image;
}

} // namespace plankora::ui
