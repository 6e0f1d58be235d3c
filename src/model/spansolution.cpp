#include "spansolution.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace plankora {

namespace {

// Sampling step along a span, m, and the closeness under which two points are one.
constexpr double kStep = 0.1;
constexpr double kSameX = 0.0001;

inline float f32(double v) {
    return static_cast<float>(v);
}

bool finite(float v) {
    return std::isfinite(v);
}

bool allFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), finite);
}

// Rotation coefficients of a span by its kind, 1/m; a simply supported span keeps 0.
void rotationCoefficients(TProlet& p) {
    const double L = p.L;
    switch (p.kind) {
    case skFixedFixed:
        p.k1 = f32(4.0 / L);
        p.k2 = f32(-2.0 / L);
        break;
    case skFixedHinged:
        p.k1 = f32(3.0 / L);
        p.k2 = 0;
        break;
    case skHingedFixed:
        p.k1 = 0;
        p.k2 = f32(-3.0 / L);
        break;
    case skFixedFree:
    case skFreeFixed:
        p.k1 = 0;
        p.k2 = 0;
        break;
    default:
        break;
    }
}

// Adds the fixed-end moments of a distributed block to the span's end moments.
void blockFixedEndMoments(TProlet& p, const TLL& w) {
    const double L = p.L, L2 = L * L;
    const double q = w.q, x = w.x, s = w.s;
    const double a = x + s / 2; // centroid of the block
    const double b = L - a;
    switch (p.kind) {
    case skFixedFixed:
        p.MLeft = f32(p.MLeft - q * s * (a * b * b - s * s * (2 * b - a) / 12) / L2);
        p.MRight = f32(p.MRight - q * s * (a * a * b - s * s * (2 * a - b) / 12) / L2);
        break;
    case skFixedHinged:
        // polynomial form: no division by a, so a zero-length block adds nothing
        p.MLeft = f32(p.MLeft - q * s * b * (a * (L + b) - s * s / 4) / (2 * L2));
        break;
    case skHingedFixed:
        p.MRight = f32(p.MRight - q * s * a * (b * (L + a) - s * s / 4) / (2 * L2));
        break;
    case skFixedFree:
        p.MLeft = f32(p.MLeft - q * s * (x + s / 2));
        break;
    case skFreeFixed:
        p.MRight = f32(p.MRight - q * s * (L - x - s / 2));
        break;
    default:
        break;
    }
}

// Adds the fixed-end moments of a point load to the span's end moments.
void pointFixedEndMoments(TProlet& p, const TDF& c) {
    const double L = p.L;
    const double F = c.F, x = c.x;
    const double al = x / L, be = 1 - al;
    switch (p.kind) {
    case skFixedFixed:
        p.MLeft = f32(p.MLeft - F * L * al * be * be);
        p.MRight = f32(p.MRight - F * L * al * al * be);
        break;
    case skFixedHinged:
        p.MLeft = f32(p.MLeft - F * L * be * (1 - be * be) / 2);
        break;
    case skHingedFixed:
        p.MRight = f32(p.MRight - F * L * al * (1 - al * al) / 2);
        break;
    case skFixedFree:
        p.MLeft = f32(p.MLeft - F * x);
        break;
    case skFreeFixed:
        p.MRight = f32(p.MRight - F * (L - x));
        break;
    default:
        break;
    }
}

// Rotation coefficients and fixed-end moments of one span, hogging negative: every block,
// then every point load, each added in float.
void fixedEndMoments(TProlet& p) {
    rotationCoefficients(p);
    p.MLeft = 0;
    p.MRight = 0;
    for (const TLL& w : p.loadsQ)
        blockFixedEndMoments(p, w);
    for (const TDF& c : p.loadsF)
        pointFixedEndMoments(p, c);
}

// Rotations of the interior supports from the continuity of the support moments, by
// tridiagonal elimination with normalised rows (stable for any number of spans): the
// rotation of every node, the end nodes' 0 included.
std::vector<double> supportRotations(const std::vector<TProlet>& spans) {
    const std::size_t g = spans.size() > 0 ? spans.size() - 1 : 0;
    std::vector<double> theta(g + 2, 0.0);
    if (g == 0)
        return theta;
    // one row per interior support: sub * theta[row] + diag * theta[row + 1]
    // + super * theta[row + 2] = rhs, eliminated forward as it is built
    std::vector<double> c(g), d(g);
    for (std::size_t row = 0; row < g; ++row) {
        const TProlet& l = spans[row];
        const TProlet& r = spans[row + 1];
        const double Ll = l.L, Lr = r.L;
        const double sub = row > 0 && l.kind == skFixedFixed ? 2.0 / Ll : 0.0;
        double diag = r.k1;
        if (l.kind == skFixedFixed)
            diag += 4.0 / Ll;
        else if (l.kind == skHingedFixed)
            diag += 3.0 / Ll;
        const double super = row + 1 < g && r.kind == skFixedFixed ? 2.0 / Lr : 0.0;
        const double rhs = static_cast<double>(l.MRight) - static_cast<double>(r.MLeft);
        const double m = diag - (row > 0 ? sub * c[row - 1] : 0.0);
        c[row] = super / m;
        d[row] = (rhs - (row > 0 ? sub * d[row - 1] : 0.0)) / m;
    }
    // back substitution; the rotations are kept as floats
    double next = 0;
    for (std::size_t k = g; k-- > 0;) {
        next = d[k] - (k + 1 < g ? c[k] * next : 0.0);
        theta[k + 1] = f32(next);
    }
    return theta;
}

void finalEndMoments(std::vector<TProlet>& spans, const std::vector<double>& theta) {
    for (std::size_t v = 0; v < spans.size(); ++v) {
        TProlet& p = spans[v];
        const double tl = theta[v], tr = theta[v + 1];
        const double k2Left = p.kind == skFixedFixed ? p.k2 : 0.0;
        const double k2Right = p.kind == skFixedFixed ? p.k2 : 0.0;
        const double kRight = p.kind == skFixedFixed ? -static_cast<double>(p.k1) : p.k2;
        p.MLeft = f32(p.MLeft + p.k1 * tl - k2Left * tr);
        p.MRight = f32(p.MRight + k2Right * tl + kRight * tr);
    }
}

// The 0.1 m grid, accumulated in float from 0 on purpose (the sample positions depend on it), far
// enough for the longest span. It is the same for every span, so it is built once.
const std::vector<float>& gridTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t{0.0f};
        while (t.back() < kMaxSpanLength + 1)
            t.push_back(f32(t.back() + kStep));
        return t;
    }();
    return table;
}

// Sample positions: every load edge, the grid up to the span's end, the end itself; points
// closer than 0.0001 m to the one before them merge into it.
void samplePoints(TProlet& p) {
    // load edges and the span's end, sorted
    std::vector<float> edges;
    edges.reserve(2 * p.loadsQ.size() + p.loadsF.size() + 1);
    for (const TLL& w : p.loadsQ) {
        edges.push_back(w.x);
        edges.push_back(f32(static_cast<double>(w.x) + w.s));
    }
    for (const TDF& c : p.loadsF)
        edges.push_back(c.x);
    edges.push_back(p.L);
    std::sort(edges.begin(), edges.end());

    // the grid runs to its first value within 0.02 m of the end or past it, and that value
    // only counts when it stands no more than 0.001 m past the end
    const double L = p.L;
    const std::vector<float>& table = gridTable();
    const float* gi = table.data();
    const float* gEnd = std::partition_point(table.data(), table.data() + table.size(),
                                             [L](float g) { return g + 0.02 < L; });
    if (gEnd == table.data() + table.size()) // only for a length beyond the solver's limit
        --gEnd;
    if (gEnd == gi || *gEnd <= L + 0.001)
        ++gEnd;

    // merge, dropping every point too close to the one kept before it; grid values stand 0.1 m
    // apart, so between two edges they are copied as they are and only a grid value right after
    // an edge can fall
    std::vector<float>& xs = p.sampleX;
    xs.resize(static_cast<std::size_t>(gEnd - gi) + edges.size());
    float* out = xs.data();
    const float* const first = out;
    auto keep = [&](float v) {
        if (out == first || static_cast<double>(v) - out[-1] >= kSameX)
            *out++ = v;
    };
    for (const float e : edges) {
        const float* run = gi;
        while (gi != gEnd && *gi <= e)
            ++gi;
        if (run != gi) {
            keep(*run++);
            out = std::copy(run, gi, out);
        }
        keep(e);
    }
    if (gi != gEnd) {
        keep(*gi++);
        out = std::copy(gi, gEnd, out);
    }
    xs.resize(static_cast<std::size_t>(out - first));
}

struct Reactions {
    float RA = 0; // kg, left reaction of the span as a simple beam
    float RB = 0; // kg, right reaction
    float V = 0;  // kg, shear from the end moments
};

Reactions reactions(const TProlet& p) {
    const double L = p.L;
    double RA = 0, RB = 0;
    for (const TLL& w : p.loadsQ) {
        const double a = static_cast<double>(w.x) + w.s / 2.0;
        const double b = L - a;
        RA += static_cast<double>(w.q) * w.s * b / L;
        RB += static_cast<double>(w.q) * w.s * a / L;
    }
    for (const TDF& c : p.loadsF) {
        RA += static_cast<double>(c.F) * (L - c.x) / L;
        RB += static_cast<double>(c.F) * c.x / L;
    }
    Reactions r;
    r.RA = f32(RA);
    r.RB = f32(RB);
    r.V = f32((static_cast<double>(p.MRight) - p.MLeft) / L);
    return r;
}

// Sums over the loads that start left of an abscissa moving from the left end to the right
// one. A load changes the sums at events: a distributed block when it starts and when it is
// passed as a whole, a point load where it stands. Every sample point then costs the same
// whatever the number of loads.
struct LoadSums {
    double q = 0, qx = 0, qxx = 0; // blocks under way: sums of q, q*x, q*x*x
    double qs = 0, qsc = 0;        // whole blocks: resultants, resultants times centroids
    double F = 0, Fx = 0;          // point loads: sums of F, F*x
};

// Between two load events the diagrams are polynomials in X:
//   M(X) = (m2*X + m1)*X + m0,  Q(X) = q1*X + q0,
// from the end moments (MLeft, slope MSlope = (MRight - MLeft)/L), the simple-beam left
// reaction RA, the end-moment shear V and the loads summed so far.
struct Lines {
    double m2 = 0, m1 = 0, m0 = 0;
    double q1 = 0, q0 = 0;

    double moment(double X) const { return (m2 * X + m1) * X + m0; }
};

Lines linesOf(const LoadSums& s, double MLeft, double MSlope, double RA, double V) {
    const double shearTerms = s.qx - s.qs - s.F;
    return {-s.q / 2, shearTerms + RA + MSlope, MLeft - s.qxx / 2 + s.qsc + s.Fx, -s.q,
            shearTerms + RA + V};
}

struct LoadEvent {
    double at;      // the sums change for abscissas strictly right of this
    LoadSums delta; // what they change by
};

// The load events of a span in ascending order; at one abscissa, starts before ends.
std::vector<LoadEvent> loadEvents(const TProlet& p) {
    std::vector<LoadEvent> events;
    events.reserve(2 * p.loadsQ.size() + p.loadsF.size());
    for (const TLL& w : p.loadsQ) {
        const double x = w.x, q = w.q;
        events.push_back({x, {q, q * x, q * x * x, 0, 0, 0, 0}});
    }
    for (const TLL& w : p.loadsQ) {
        const double x = w.x, s = w.s, q = w.q;
        const double qs = q * s;
        events.push_back(
            {std::max(x, x + s), {-q, -q * x, -q * x * x, qs, qs * (x + s / 2), 0, 0}});
    }
    for (const TDF& c : p.loadsF) {
        const double x = c.x, F = c.F;
        events.push_back({x, {0, 0, 0, 0, 0, F, F * x}});
    }
    // a stable sort keeps the order of equal abscissas, and with it the order of the sums
    std::stable_sort(events.begin(), events.end(),
                     [](const LoadEvent& a, const LoadEvent& b) { return a.at < b.at; });
    return events;
}

class LoadSweep {
public:
    explicit LoadSweep(const std::vector<LoadEvent>& events)
        : next_(events.data()), end_(events.data() + events.size()) {}

    // Takes in every event strictly left of `edge` (edges never decrease); true when the sums
    // changed.
    bool advance(double edge) {
        if (next_ == end_ || !(next_->at < edge))
            return false;
        for (; next_ != end_ && next_->at < edge; ++next_) {
            const LoadSums& d = next_->delta;
            sums.q += d.q;
            sums.qx += d.qx;
            sums.qxx += d.qxx;
            sums.qs += d.qs;
            sums.qsc += d.qsc;
            sums.F += d.F;
            sums.Fx += d.Fx;
        }
        return true;
    }

    LoadSums sums;

private:
    const LoadEvent* next_;
    const LoadEvent* end_;
};

// The points of a span where the shear changes sign: the last one for the picture (xExtr, MExtr),
// and the largest and the smallest moment over all of them for the maxima.
class ZeroShear {
public:
    explicit ZeroShear(TProlet& p) : p_(p) {
        p_.xExtr = p_.MExtr = 0;
        p_.MZeroShearMax = p_.MZeroShearMin = 0;
    }

    // A point load turns the shear at X, where the moment is m.
    void atPoint(double X, float m) {
        p_.xExtr = f32(X);
        p_.MExtr = m;
        keep(m);
    }

    // The shear line of a piece under distributed loads of total intensity `q` crossed zero
    // between the points `from` and `to`.
    void between(const Lines& l, double q, double from, double to) {
        // the picture keeps the crossing of the shear line, a near-zero intensity taken as 1
        const double D = std::fabs(q) < 0.0001 ? 1.0 : q;
        p_.xExtr = f32(l.q0 / D);
        p_.MExtr = f32(l.moment(p_.xExtr));
        // the maxima take the moment where the shear really vanishes, between the two points
        if (q != 0)
            keep(f32(l.moment(std::clamp(l.q0 / q, from, to))));
    }

    bool finiteValues() const {
        return finite(p_.xExtr) && finite(p_.MExtr) && finite(p_.MZeroShearMax) &&
               finite(p_.MZeroShearMin);
    }

private:
    void keep(float m) {
        p_.MZeroShearMax = std::max(p_.MZeroShearMax, m);
        p_.MZeroShearMin = std::min(p_.MZeroShearMin, m);
    }

    TProlet& p_;
};

// The samples at the left end: the end moment and the shear, right of the end with a point
// load standing at a free left tip.
void leftEndSamples(TProlet& p, const Reactions& r) {
    const double q0 = static_cast<double>(r.RA) + r.V;
    double right = q0;
    for (const TDF& c : p.loadsF) {
        if (c.x < kSameX)
            right -= c.F;
    }
    p.sampleM[0] = p.MLeft;
    p.sampleQLeft[0] = f32(q0);
    p.sampleQRight[0] = f32(right);
}

// The samples inside the span, piece by piece between load events: the moment and the shear on
// both sides of every point, and the points where the shear changes sign.
void innerSamples(TProlet& p, const Reactions& r, ZeroShear& zeroShear) {
    const std::vector<LoadEvent> events = loadEvents(p);
    LoadSweep left(events);  // loads starting before X - 0.0001
    LoadSweep right(events); // loads starting before X + 0.0001
    const double MLeft = p.MLeft, MSlope = (static_cast<double>(p.MRight) - p.MLeft) / p.L;
    auto lines = [&](const LoadSums& sums) { return linesOf(sums, MLeft, MSlope, r.RA, r.V); };
    Lines l = lines(left.sums);
    Lines rq = l;
    bool positive = p.sampleQRight[0] > 0;
    for (std::size_t i = 1; i < p.sampleX.size(); ++i) {
        const double X = p.sampleX[i];
        if (left.advance(X - kSameX))
            l = lines(left.sums);
        if (right.advance(X + kSameX))
            rq = lines(right.sums);
        const float m = f32(l.moment(X));
        const float Qleft = f32(l.q1 * X + l.q0);
        const float Qright = f32(rq.q1 * X + rq.q0);
        p.sampleM[i] = m;
        p.sampleQLeft[i] = Qleft;
        p.sampleQRight[i] = Qright;
        if ((Qleft > 0) != positive)
            zeroShear.between(l, left.sums.q, p.sampleX[i - 1], X);
        if ((Qright > 0) != (Qleft > 0))
            zeroShear.atPoint(X, m);
        positive = Qright > 0;
    }
}

// The samples at the right end: the end moment, and the shear that carries the whole load,
// left of the end and once more after the last point.
void rightEndSamples(TProlet& p, const Reactions& r) {
    const std::size_t n = p.sampleX.size();
    const float rightEnd = f32(-static_cast<double>(r.RB) + r.V);
    p.sampleM[n - 1] = p.MRight;
    p.sampleQLeft[n - 1] = rightEnd;
    p.sampleQRight[n] = rightEnd;
}

// Moments and shears at the sample points of a span and its points of zero shear. Returns
// false when a value is not finite (loads near the float limit).
bool sampleForces(TProlet& p) {
    const Reactions r = reactions(p);
    const std::size_t n = p.sampleX.size();
    p.sampleM.resize(n);
    p.sampleQLeft.resize(n);
    p.sampleQRight.resize(n + 1);
    ZeroShear zeroShear(p);
    leftEndSamples(p, r);
    innerSamples(p, r, zeroShear);
    rightEndSamples(p, r);
    return allFinite(p.sampleM) && allFinite(p.sampleQLeft) && allFinite(p.sampleQRight) &&
           zeroShear.finiteValues();
}

} // namespace

Status SolveSpans(std::vector<TProlet>& prolets) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < prolets.size(); ++i) {
        const double L = prolets[i].L;
        if (Status positive = CheckSpanLength(L, i); !positive)
            return positive.error();
        if (L > kMaxSpanLength)
            return Error{ErrorKind::refused, "Длина участка " + std::to_string(i + 1) +
                                                 " больше 1000 м: такая схема не рассчитывается."};
        points += static_cast<std::size_t>(L / kStep) + 3 + 2 * prolets[i].loadsQ.size() +
                  prolets[i].loadsF.size();
    }
    if (points > kMaxSamplePoints)
        return Error{ErrorKind::refused,
                     "Схема слишком велика для расчета: уменьшите число или длину участков."};

    for (TProlet& p : prolets)
        fixedEndMoments(p);
    finalEndMoments(prolets, supportRotations(prolets));
    for (TProlet& p : prolets) {
        samplePoints(p);
        if (!sampleForces(p))
            return Error{ErrorKind::range,
                         "Расчет невозможен: при вычислении усилий получено нечисловое значение."};
    }
    return Done{};
}

} // namespace plankora
