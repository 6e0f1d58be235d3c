#include "schemedrawing.h"

#include "bendinglinedrawing.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace plankora::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Rows of the scheme band and of the diagrams, in pixels.
constexpr int kBandBottom = 105; // the scheme band ends above this row
constexpr int kBeamRow = 56;
constexpr int kMargin = 30; // the beam starts and ends 30 pixels from the edges

// Rows of the diagram bands: each caption's top, each axis, and how far the largest ordinate
// stands off its axis. Two bands fill the area below the scheme; with the bending line as a
// third one all three are lower and flatter; the moment caption stays where it is, so the
// support reactions' rows above and beside it keep their places.
struct BandRows {
    int momentCaption = 115;
    double momentAxis = 215;
    int shearCaption = 310;
    double shearAxis = 410;
    double ordinate = 70;
};
constexpr BandRows kTwoBands{};
constexpr BandRows kThreeBands{115, 183, 240, 312, 38};
constexpr int kLineCaption = 372;
constexpr int kLineAxis = 436;
constexpr int kLineOrdinate = 42;
// The moment diagram's title and where it stands.
const QString kMomentTitle = QStringLiteral("Эпюра М, кг*м.");
constexpr QPoint kMomentTitleAt(30, 115);
// The support reactions' rows: under the span dimensions, over the moment diagram's title,
// and a second one beside the title for reactions that crowd.
constexpr int kReactionRow = 104;
constexpr int kReactionSecondRow = 117;

// Pixel column or row of a position: the position is rounded to a float, then truncated
// toward zero. Positions far outside any picture are pinned a long way outside it, so no
// out-of-range value is ever converted and nothing not finite reaches a pixel.
int pixel(double position) {
    constexpr double kFar = 1.0e6;
    const float rounded = static_cast<float>(std::clamp(position, -kFar, kFar));
    return static_cast<int>(std::trunc(rounded));
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Label of a load or of a diagram ordinate: whole units.
QString wholeLabel(double value, char sep) {
    return text(formatFixed(value, 0, sep));
}

// ---- glyphs of the scheme band ----

void groundLines(Canvas& canvas, int X) {
    for (int y = 79; y <= 81; ++y) {
        canvas.moveTo(X - 12, y);
        canvas.lineTo(X + 12, y);
    }
}

void DrawPinnedSupport(Canvas& canvas, int X) {
    canvas.setPen(kBlack, 1);
    groundLines(canvas, X);
    canvas.moveTo(X - 7, 79);
    canvas.lineTo(X, 59);
    canvas.lineTo(X + 7, 79);
    canvas.setBrush(kFaceColour);
    canvas.ellipse(X - 4, 58, X + 4, 67);
}

void DrawRollerSupport(Canvas& canvas, int X) {
    canvas.setPen(kBlack, 1);
    groundLines(canvas, X);
    canvas.moveTo(X, 59);
    canvas.lineTo(X, 79);
    canvas.setBrush(kFaceColour);
    canvas.ellipse(X - 4, 70, X + 4, 79);
    canvas.ellipse(X - 4, 58, X + 4, 67);
}

void DrawFixedEndLeft(Canvas& canvas) {
    canvas.setPen(kBlack, 1);
    canvas.setBrush(kBlack);
    canvas.rectangle(23, 45, 30, 68);
    for (int x : {30, 31}) {
        canvas.moveTo(x, 45);
        canvas.lineTo(x, 68);
    }
}

void DrawFixedEndRight(Canvas& canvas) {
    const int W = canvas.width();
    canvas.setPen(kBlack, 1);
    canvas.setBrush(kBlack);
    canvas.rectangle(W - 29, 45, W - 21, 68);
    for (int x : {W - 30, W - 31}) {
        canvas.moveTo(x, 45);
        canvas.lineTo(x, 68);
    }
}

void labelOnFace(Canvas& canvas, const QColor& colour, int x, int y, const QString& label) {
    canvas.setFontColour(colour);
    canvas.setBrush(kFaceColour);
    canvas.textOut(x, y, label);
}

void DrawForceGlyph(Canvas& canvas, const QString& label, const QColor& colour, float x) {
    const int X = pixel(x);
    canvas.setPen(colour, 1);
    canvas.moveTo(X, 55);
    canvas.lineTo(X - 4, 40);
    canvas.lineTo(X + 4, 40);
    canvas.lineTo(X, 55);
    for (int shaft = X - 1; shaft <= X + 1; ++shaft) {
        canvas.moveTo(shaft, 40);
        canvas.lineTo(shaft, 15);
    }
    labelOnFace(canvas, colour, X + 4, 5, label);
}

void DrawLoadArrow(Canvas& canvas, const QColor& colour, float x) {
    const int X = pixel(x);
    canvas.setPen(colour, 1);
    canvas.moveTo(X, 55);
    canvas.lineTo(X - 3, 45);
    canvas.lineTo(X + 3, 45);
    canvas.lineTo(X, 55);
    canvas.moveTo(X, 45);
    canvas.lineTo(X, 35);
}

void DrawDistributedGlyph(Canvas& canvas, const QString& label, const QColor& colour, float start,
                          float length) {
    // An arrow every 15 pixels from the start, and one at the end.
    const double arrows = std::ceil(static_cast<float>(length / 15.0f));
    const float rightmost = static_cast<float>(canvas.width() + 15);
    float position = start;
    for (double i = 0; i < arrows && position <= rightmost; ++i) {
        DrawLoadArrow(canvas, colour, position);
        const float next = static_cast<float>(position + 15.0f);
        if (next == position)
            break; // too far off the picture to advance
        position = next;
    }
    DrawLoadArrow(canvas, colour, static_cast<float>(start + length));
    canvas.setPen(colour, 1);
    canvas.moveTo(pixel(start), 35);
    canvas.lineTo(pixel(static_cast<double>(start) + length + 1), 35);
    labelOnFace(canvas, colour, pixel(static_cast<double>(start) + 4), 21, label);
}

void DrawSpanDimension(Canvas& canvas, int x1, int x2, const QString& label) {
    canvas.setPen(kBlack, 1);
    canvas.setBrush(kFaceColour);
    canvas.moveTo(x1, 84);
    canvas.lineTo(x1, 103);
    canvas.moveTo(x2, 84);
    canvas.lineTo(x2, 103);
    canvas.moveTo(x1 - 5, 98);
    canvas.lineTo(x2 + 5, 98);
    canvas.moveTo(x1 - 4, 102);
    canvas.lineTo(x1 + 4, 94);
    canvas.moveTo(x2 - 4, 102);
    canvas.lineTo(x2 + 4, 94);
    const int w = canvas.textWidth(label);
    labelOnFace(canvas, kBlack, (x2 - x1) / 2 - w / 2 + x1, 84, label);
}

// ---- loads as the band reads them ----

// Draws one load of a span whose left end lies `offset` metres from the beam's start.
void drawLoad(Canvas& canvas, const LoadPlacement& load, const QColor& colour, float scale,
              float offset, char sep) {
    const QString label = wholeLabel(load.load.q, sep);
    const float start = static_cast<float>(static_cast<double>(load.load.x) * scale + kMargin +
                                           static_cast<double>(scale) * offset);
    if (load.point)
        DrawForceGlyph(canvas, label, colour, start);
    else
        DrawDistributedGlyph(canvas, label, colour, start,
                             static_cast<float>(static_cast<double>(load.load.s) * scale));
}

// ---- the band as a whole ----

// Horizontal layout of the band: pixels per metre and the spans' left ends.
struct BandLayout {
    float total = 0;            ///< m, the float sum of the span lengths
    float scale = 0;            ///< pixels per metre
    std::vector<float> offsets; ///< m from the beam's start to each span's left end, and the end

    int column(float metres) const { return pixel(static_cast<double>(metres) * scale + kMargin); }
};

// The layout of the spans on a picture `width` pixels wide; no spans, or lengths that add up
// to nothing, leave no scheme.
std::optional<BandLayout> layoutOf(const std::vector<float>& spanLengths, int width) {
    BandLayout band;
    for (float L : spanLengths)
        band.total = static_cast<float>(band.total + L);
    band.scale = static_cast<float>(static_cast<double>(width - 2 * kMargin) / band.total);
    if (spanLengths.empty() || !(band.total > 0) || !std::isfinite(band.total) ||
        !std::isfinite(band.scale))
        return std::nullopt;
    // each left end a float sum of the lengths before it
    band.offsets.assign(spanLengths.size() + 1, 0.0f);
    for (std::size_t i = 0; i < spanLengths.size(); ++i)
        band.offsets[i + 1] = static_cast<float>(band.offsets[i] + spanLengths[i]);
    return band;
}

void drawBeam(Canvas& canvas) {
    const int W = canvas.width();
    canvas.setBrush(kFaceColour);
    canvas.fillRect(0, 0, W, kBandBottom);
    canvas.setPen(kBlack, 3);
    canvas.moveTo(kMargin, kBeamRow);
    canvas.lineTo(W - kMargin, kBeamRow);
}

// The leftmost support is the pinned one, every other hinge a roller.
void drawSupports(Canvas& canvas, const SchemeDrawInput& input, const BandLayout& band) {
    const std::size_t spanCount = input.spanLengths.size();
    for (std::size_t i = 0; i < spanCount && i < 2; ++i) {
        const int X = band.column(band.offsets[i]);
        if (i == 0) {
            if (input.leftSupport == supFixed)
                DrawFixedEndLeft(canvas);
            else if (input.leftSupport == supHinge)
                DrawPinnedSupport(canvas, kMargin);
        } else if (input.leftSupport == supConsole) {
            DrawPinnedSupport(canvas, X);
        } else {
            DrawRollerSupport(canvas, X);
        }
    }
    for (std::size_t i = 2; i < spanCount; ++i)
        DrawRollerSupport(canvas, band.column(band.offsets[i]));
    if (input.rightSupport == supFixed)
        DrawFixedEndRight(canvas);
    else if (input.rightSupport == supHinge)
        DrawRollerSupport(canvas, band.column(band.total));
}

// Every span's length written under its dimension line.
void drawSpanDimensions(Canvas& canvas, const SchemeDrawInput& input, const BandLayout& band) {
    for (std::size_t k = 0; k < input.spanLengths.size(); ++k)
        DrawSpanDimension(canvas, band.column(band.offsets[k]), band.column(band.offsets[k + 1]),
                          text(formatFixed(input.spanLengths[k], 2, input.decimalSeparator)));
}

// Loads in black, span by span, each span's rows in table order.
void drawPlacedLoads(Canvas& canvas, const std::vector<LoadPlacement>& placements,
                     const BandLayout& band, char sep) {
    for (std::size_t r = 0; r + 1 < band.offsets.size(); ++r)
        for (const LoadPlacement& p : placements)
            if (p.placed && static_cast<std::size_t>(p.span) == r)
                drawLoad(canvas, p, kBlack, band.scale, band.offsets[r], sep);
}

// The chosen span in red over the beam, when there is more than one.
void drawChosenSpan(Canvas& canvas, const SchemeDrawInput& input, const BandLayout& band) {
    const std::size_t spanCount = input.spanLengths.size();
    if (spanCount < 2 || input.chosenSpan < 0 ||
        static_cast<std::size_t>(input.chosenSpan) >= spanCount)
        return;
    const auto k = static_cast<std::size_t>(input.chosenSpan);
    canvas.setPen(kRed, 3);
    canvas.moveTo(band.column(band.offsets[k]), kBeamRow);
    canvas.lineTo(band.column(band.offsets[k + 1]), kBeamRow);
}

// The selected load in red over its black glyph; a selected force is shown anywhere on its
// span short of the right end, on the left support too.
void drawSelectedLoad(Canvas& canvas, const SchemeDrawInput& input, const BandLayout& band) {
    if (input.selectedLoad < 0 ||
        static_cast<std::size_t>(input.selectedLoad) >= input.placements.size())
        return;
    const LoadPlacement& p = input.placements[static_cast<std::size_t>(input.selectedLoad)];
    if (p.span < 0 || static_cast<std::size_t>(p.span) >= input.spanLengths.size())
        return; // on no span of this beam
    const auto k = static_cast<std::size_t>(p.span);
    const bool shown = p.placed || (p.point && p.load.x >= 0 && p.load.x < input.spanLengths[k]);
    if (shown)
        drawLoad(canvas, p, kRed, band.scale, band.offsets[k], input.decimalSeparator);
}

} // namespace

std::optional<float> DrawScheme(Canvas& canvas, const SchemeDrawInput& input) {
    const std::optional<BandLayout> band = layoutOf(input.spanLengths, canvas.width());
    if (!band) {
        canvas.setBrush(kFaceColour);
        canvas.fillRect(0, 0, canvas.width(), canvas.height());
        return std::nullopt;
    }
    drawBeam(canvas);
    drawSupports(canvas, input, *band);
    drawSpanDimensions(canvas, input, *band);
    drawPlacedLoads(canvas, input.placements, *band, input.decimalSeparator);
    drawChosenSpan(canvas, input, *band);
    drawSelectedLoad(canvas, input, *band);
    return band->scale;
}

void ClearDiagrams(Canvas& canvas) {
    canvas.setBrush(kFaceColour);
    canvas.fillRect(0, kBandBottom, canvas.width(), canvas.height());
}

namespace {

// Vertical scale of one diagram and the rows its values map to.
struct DiagramScale {
    float D = 0; ///< pixels per metre along the beam
    float H = 0; ///< pixels per unit of the value
    double axis = 0;
    int sign = 1; ///< +1: positive values below the axis, -1: above
    int row(double value, double shift = 0) const { return pixel(value * sign * H + axis + shift); }
    int col(double metres, double shift = kMargin) const { return pixel(metres * D + shift); }
};

// The value labels of one diagram, in drawing order. The diagram is drawn twice: the first
// drawing, on a scratch picture, only notes each label's box; where two boxes would overlap
// the label of the larger absolute value stays (the one a designer looks for) and the other
// moves to its second row when it has one and fits there, or is left out; the second drawing
// writes the labels that stay, in their places.
class DiagramLabels {
public:
    // Writes (or, on the first drawing, notes) a label when the value is not negligible;
    // positive values sit at rowIfPositive.
    void put(Canvas& canvas, double value, int x, int rowIfNegative, int rowIfPositive, char sep);
    // Writes (or notes) a label of its own text at (x, y), ranked by `magnitude`; one that
    // does not fit there may stand at (x, secondRow) instead.
    void putText(Canvas& canvas, const QString& label, double magnitude, int x, int y,
                 std::optional<int> secondRow = std::nullopt);
    // Keeps every label off `box` (something else written there).
    void reserve(const QRect& box) { m_reserved.push_back(box); }
    // Decides which labels stay and turns to the second drawing.
    void keepLargest();

private:
    struct Label {
        QRect box;
        double magnitude = 0;
        std::optional<int> secondRow;
        bool kept = true;
    };
    std::vector<Label> m_labels;
    std::vector<QRect> m_reserved;
    bool m_writing = false;
    std::size_t m_next = 0; ///< the label the second drawing comes to next
};

void DiagramLabels::put(Canvas& canvas, double value, int x, int rowIfNegative, int rowIfPositive,
                        char sep) {
    if (!(std::fabs(value) > 0.001))
        return;
    putText(canvas, wholeLabel(value, sep), std::fabs(value), x,
            value < 0 ? rowIfNegative : rowIfPositive);
}

void DiagramLabels::putText(Canvas& canvas, const QString& label, double magnitude, int x, int y,
                            std::optional<int> secondRow) {
    if (!m_writing) {
        m_labels.push_back(
            {QRect(x, y, canvas.textWidth(label), canvas.textHeight(label)), magnitude, secondRow});
    } else if (m_next < m_labels.size()) {
        const Label& noted = m_labels[m_next++];
        if (noted.kept)
            canvas.textOut(noted.box.left(), noted.box.top(), label);
    }
}

void DiagramLabels::keepLargest() {
    // two labels closer than a space (2 pixels) read as one number
    constexpr int kGap = 2;
    std::vector<std::size_t> order(m_labels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // the larger value first; of equal ones the one drawn first
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_labels[a].magnitude > m_labels[b].magnitude;
    });
    std::vector<QRect> placed = m_reserved;
    const auto fits = [&placed](const QRect& box) {
        const QRect spaced = box.adjusted(-kGap, 0, kGap, 0);
        return std::none_of(placed.begin(), placed.end(),
                            [&](const QRect& other) { return other.intersects(spaced); });
    };
    for (std::size_t i : order) {
        Label& label = m_labels[i];
        label.kept = fits(label.box);
        if (!label.kept && label.secondRow) {
            const QRect moved = label.box.translated(0, *label.secondRow - label.box.top());
            label.kept = fits(moved);
            if (label.kept)
                label.box = moved;
        }
        if (label.kept)
            placed.push_back(label.box);
    }
    m_writing = true;
    m_next = 0;
}

// Draws a diagram with `draw(canvas, labels)` so that no value label paints over another.
template <typename Draw> void drawWithReadableLabels(Canvas& canvas, Draw draw) {
    QImage scratch(canvas.width(), canvas.height(), QImage::Format_RGB32);
    Canvas measuring(scratch);
    measuring.setFont(canvas.font());
    DiagramLabels labels;
    draw(measuring, labels);
    labels.keepLargest();
    draw(canvas, labels);
}

void supportDot(Canvas& canvas, const DiagramScale& m, double metres) {
    canvas.setPen(kRed, 3);
    const int axis = static_cast<int>(m.axis);
    canvas.ellipse(m.col(metres, kMargin - 1), axis - 1, m.col(metres, kMargin + 1), axis + 1);
    canvas.setPen(kBlue, 1);
}

std::size_t sampleCount(const TProlet& p) {
    return std::min({p.sampleX.size(), p.sampleM.size(), p.sampleQLeft.size()});
}

void drawMoments(Canvas& canvas, const std::vector<TProlet>& prolets, const DiagramScale& m,
                 DiagramLabels& labels, char sep) {
    canvas.setPen(kBlue, 1);
    float X0 = 0;
    for (std::size_t v = 0; v < prolets.size(); ++v) {
        const TProlet& p = prolets[v];
        const std::size_t n = sampleCount(p);
        if (n < 2) {
            X0 = static_cast<float>(X0 + p.L);
            continue;
        }
        const double M0 = p.sampleM[0];
        labels.put(canvas, M0, m.col(X0, kMargin + 2), m.row(M0, -13), m.row(M0, 2), sep);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const double xk = static_cast<double>(X0) + p.sampleX[k];
            const double xk1 = static_cast<double>(X0) + p.sampleX[k + 1];
            canvas.moveTo(m.col(xk), static_cast<int>(m.axis));
            canvas.lineTo(m.col(xk), m.row(p.sampleM[k]));
            if (std::fabs(p.MExtr) > 0.0001f && p.sampleX[k] <= p.xExtr &&
                p.xExtr < p.sampleX[k + 1]) {
                // the extreme point between two samples: its ordinate, label and dot
                const double xe = static_cast<double>(X0) + p.xExtr;
                const int c = m.col(xe);
                const int r = m.row(p.MExtr);
                canvas.lineTo(c, r);
                canvas.lineTo(c, static_cast<int>(m.axis));
                labels.put(canvas, p.MExtr, m.col(xe, kMargin + 2), m.row(p.MExtr, -13),
                           m.row(p.MExtr, 2), sep);
                supportDot(canvas, m, xe);
                canvas.moveTo(c, r);
            }
            canvas.lineTo(m.col(xk1), m.row(p.sampleM[k + 1]));
            if (k + 2 == n)
                canvas.lineTo(m.col(xk1), static_cast<int>(m.axis));
        }
        supportDot(canvas, m, X0);
        X0 = static_cast<float>(X0 + p.L);
        if (v + 1 == prolets.size()) {
            const double M = p.sampleM[n - 1];
            const int w = canvas.textWidth(wholeLabel(M, sep));
            labels.put(canvas, M, m.col(X0, kMargin - 4 - w), m.row(M, -13), m.row(M, 2), sep);
            supportDot(canvas, m, X0);
        }
    }
}

void drawShears(Canvas& canvas, const std::vector<TProlet>& prolets, const DiagramScale& q,
                DiagramLabels& labels, char sep) {
    canvas.setPen(kRed, 1);
    const int axis = static_cast<int>(q.axis);
    float X0 = 0;
    for (const TProlet& p : prolets) {
        const std::size_t n = std::min(sampleCount(p), p.sampleQRight.size());
        if (n < 2) {
            X0 = static_cast<float>(X0 + p.L);
            continue;
        }
        const double Q0 = p.sampleQLeft[0];
        labels.put(canvas, Q0, q.col(X0, kMargin + 2), q.row(Q0, 2), q.row(Q0, -13), sep);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const int c0 = q.col(static_cast<double>(X0) + p.sampleX[k]);
            const int c1 = q.col(static_cast<double>(X0) + p.sampleX[k + 1]);
            canvas.moveTo(c0, axis);
            canvas.lineTo(c0, q.row(p.sampleQRight[k]));
            canvas.lineTo(c1, q.row(p.sampleQLeft[k + 1]));
            canvas.lineTo(c1, axis);
        }
        X0 = static_cast<float>(X0 + p.L);
        const double Q = p.sampleQRight.back();
        const int w = canvas.textWidth(wholeLabel(Q, sep));
        labels.put(canvas, Q, q.col(X0, kMargin - 1 - w), q.row(Q, 2), q.row(Q, -13), sep);
    }
}

// The label under a support: "R=225 кг", at a fixed end with its moment "R=375 кг, М=-450 кг*м".
QString reactionLabel(const SupportReaction& r, char sep) {
    QString label = QStringLiteral("R=") + wholeLabel(r.R, sep) + QStringLiteral(" кг");
    if (r.fixed)
        label += QStringLiteral(", М=") + wholeLabel(r.M, sep) + QStringLiteral(" кг*м");
    return label;
}

// Every reaction centred under its support, kept inside the picture; one that would crowd a
// larger one stands a row lower, right of the moment diagram's title.
void drawReactions(Canvas& canvas, const BandLayout& band,
                   const std::vector<SupportReaction>& reactions, DiagramLabels& labels, char sep) {
    constexpr int kEdge = 2; // px left free at the picture's edges
    canvas.setFontColour(kBlack);
    canvas.setBrush(kFaceColour);
    labels.reserve(QRect(kMomentTitleAt.x(), kReactionSecondRow, canvas.textWidth(kMomentTitle),
                         canvas.textHeight(kMomentTitle)));
    for (const SupportReaction& r : reactions) {
        const auto node = static_cast<std::size_t>(r.node);
        if (r.node < 0 || node >= band.offsets.size())
            continue;
        const QString label = reactionLabel(r, sep);
        const int w = canvas.textWidth(label);
        const int x = std::clamp(band.column(band.offsets[node]) - w / 2, kEdge,
                                 std::max(kEdge, canvas.width() - kEdge - w));
        labels.putText(canvas, label, std::fabs(r.R), x, kReactionRow, kReactionSecondRow);
    }
}

bool finitePositive(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

namespace {

void drawBands(Canvas& canvas, const std::vector<TProlet>& prolets, float MaxM, float MaxQ,
               char decimalSeparator, const BandRows& rows) {
    const int W = canvas.width();
    float total = 0;
    for (const TProlet& p : prolets)
        total = static_cast<float>(total + p.L);
    const float D = static_cast<float>(static_cast<double>(W - 2 * kMargin) / total);
    // Ordinates need a beam of some length and a largest value to scale by.
    const bool beamDrawable = finitePositive(total) && std::isfinite(D);

    canvas.setBrush(kFaceColour);

    canvas.setFontColour(kBlue);
    canvas.textOut(kMomentTitleAt.x(), rows.momentCaption, kMomentTitle);
    canvas.setFontColour(kBlack);
    canvas.setPen(kBlue, 3);
    canvas.moveTo(kMargin, static_cast<int>(rows.momentAxis));
    canvas.lineTo(W - kMargin, static_cast<int>(rows.momentAxis));
    if (beamDrawable && MaxM != 0 && std::isfinite(MaxM)) {
        const DiagramScale m{D, static_cast<float>(rows.ordinate / MaxM), rows.momentAxis, 1};
        if (std::isfinite(m.H))
            drawWithReadableLabels(canvas, [&](Canvas& c, DiagramLabels& labels) {
                drawMoments(c, prolets, m, labels, decimalSeparator);
            });
    }

    canvas.setFontColour(kRed);
    canvas.textOut(30, rows.shearCaption, QStringLiteral("Эпюра Q, кг."));
    canvas.setFontColour(kBlack);
    canvas.setPen(kRed, 3);
    canvas.moveTo(kMargin, static_cast<int>(rows.shearAxis));
    canvas.lineTo(W - kMargin, static_cast<int>(rows.shearAxis));
    if (beamDrawable && MaxQ != 0 && std::isfinite(MaxQ)) {
        const DiagramScale q{D, static_cast<float>(rows.ordinate / MaxQ), rows.shearAxis, -1};
        if (std::isfinite(q.H))
            drawWithReadableLabels(canvas, [&](Canvas& c, DiagramLabels& labels) {
                drawShears(c, prolets, q, labels, decimalSeparator);
            });
    }
}

// The third band: the checked section's bending line under the shear diagram.
void drawLineBand(Canvas& canvas, const std::vector<TProlet>& prolets, const DeflectionLine& line,
                  char decimalSeparator) {
    BendingLineBand band;
    band.left = kMargin;
    band.right = canvas.width() - kMargin;
    band.axis = kLineAxis;
    band.ordinate = kLineOrdinate;
    band.captionRow = kLineCaption;
    band.length = BeamLength(prolets);
    DrawBendingLine(canvas, line, band, decimalSeparator);
}

} // namespace

void DrawReactions(Canvas& canvas, const std::vector<float>& spanLengths,
                   const std::vector<SupportReaction>& reactions, char decimalSeparator) {
    const std::optional<BandLayout> band = layoutOf(spanLengths, canvas.width());
    if (!band)
        return;
    drawWithReadableLabels(canvas, [&](Canvas& c, DiagramLabels& labels) {
        drawReactions(c, *band, reactions, labels, decimalSeparator);
    });
}

void DrawDiagrams(Canvas& canvas, const std::vector<TProlet>& prolets, float MaxM, float MaxQ,
                  char decimalSeparator) {
    drawBands(canvas, prolets, MaxM, MaxQ, decimalSeparator, kTwoBands);
}

std::optional<float> DrawGeneralPicture(Canvas& canvas, const GeneralSchemeInput& scheme,
                                        const GeneralSolution& solution,
                                        const GeneralPictureView& view) {
    SchemeDrawInput band;
    for (const TProlet& span : solution.prolets)
        band.spanLengths.push_back(span.L);
    band.leftSupport = scheme.leftSupport;
    band.rightSupport = scheme.rightSupport;
    band.placements = solution.placements;
    band.chosenSpan = view.chosenSpan;
    band.selectedLoad = view.selectedLoad;
    band.decimalSeparator = view.decimalSeparator;
    const std::optional<float> scale = DrawScheme(canvas, band);
    ClearDiagrams(canvas);
    // a configuration that is never solved has no diagrams, not even their axes
    if (solution.refused || solution.prolets.empty())
        return scale;
    const BandRows& rows = view.line ? kThreeBands : kTwoBands;
    drawBands(canvas, solution.prolets, solution.MaxM, solution.MaxQ, view.decimalSeparator, rows);
    if (view.line)
        drawLineBand(canvas, solution.prolets, *view.line, view.decimalSeparator);
    if (view.reactions)
        DrawReactions(canvas, band.spanLengths, solution.reactions, view.decimalSeparator);
    return scale;
}

QImage GeneralPicture(const GeneralSchemeInput& scheme, const GeneralSolution& solution,
                      const GeneralPictureView& view) {
    QImage image(kGeneralPictureWidth, kGeneralPictureHeight, QImage::Format_RGB32);
    image.fill(kFaceColour);
    Canvas canvas(image);
    DrawGeneralPicture(canvas, scheme, solution, view);
    return image;
}

} // namespace plankora::ui
