#include "deflection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plankora {

namespace {

// What is kept (the largest deflection, its position) is a 32-bit float; everything on the way
// is computed in double.
float toFloat(double v) {
    return static_cast<float>(v);
}

double cube(double v) {
    return v * v * v;
}

// Angle step between the three roots of a cubic: 2 pi / 3, with pi as a 32-bit float; the roots
// at v + and - this step come from cos v and sin v by the angle-sum formulas.
const double kThirdTurn = 2.0 * static_cast<double>(std::numbers::pi_v<float>) / 3.0;
const double kCosThirdTurn = std::cos(kThirdTurn);
const double kSinThirdTurn = std::sin(kThirdTurn);

// Base of the hyperbolic functions of the one-root cases of a cubic.
constexpr double kEulerBase = 2.7183;

const char* const kNotFinite = "Прогиб не может быть вычислен: при расчете получено недопустимое "
                               "значение (переполнение или деление на ноль).";

bool isSupported(std::int32_t kind) {
    return kind == skFixedFixed || kind == skFixedHinged || kind == skHingedFixed ||
           kind == skHingedHinged;
}

// A bending line at one point, just right of the loads standing there: EJ times the deflection
// (kg*m^3, upward positive) and the slope, the moment EJ*y'' (kg*m), the shear EJ*y''' (kg) and
// the intensity of the distributed loads (kg/m, EJ*y'''' = -w).
struct LineState {
    double y = 0, slope = 0, M = 0, V = 0, w = 0;
};

// The same line a distance u further on, with no load edge in between: each quantity is the
// Taylor polynomial of the one above it, exact for a line whose fourth derivative is constant.
LineState advance(const LineState& s, double u) {
    LineState t = s;
    t.y = s.y + u * (s.slope + u * (s.M / 2 + u * (s.V / 6 - u * s.w / 24)));
    t.slope = s.slope + u * (s.M + u * (s.V / 2 - u * s.w / 6));
    t.M = s.M + u * (s.V - u * s.w / 2);
    t.V = s.V - u * s.w;
    return t;
}

// Where the law of a member's bending line changes: a point load lowers the shear by F, a
// distributed load raises the intensity by dq where it starts and lowers it where it ends.
struct LoadEdge {
    double at; // m from the member's left end
    double F;  // kg
    double dq; // kg/m
};

// The bending line of one member at every load edge and at both ends, ascending; between two
// nodes it follows `advance` from the left one. Every piece is described in its own coordinate,
// measured from its left node, so a long member loses no digits to large powers of x.
struct MemberLine {
    std::vector<double> x;
    std::vector<LineState> at;
    std::size_t left = 0, right = 0; // the nodes at 0 and at L
    std::vector<LoadEdge> edges;     // scratch of buildLine, kept from member to member

    // EJ times a deflection and a slope that grow linearly along the member: the terms that
    // the member's end conditions fix.
    void addLinear(double y0, double slope) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            at[i].y += y0 + slope * x[i];
            at[i].slope += slope;
        }
    }
};

// Builds the line of member `p` from its state at x = 0 without any of its loads (`start`):
// its loads are applied edge by edge from the leftmost one.
void buildLine(const TProlet& p, const LineState& start, MemberLine& line) {
    std::vector<LoadEdge>& edges = line.edges;
    edges.clear();
    for (const TDF& f : p.loadsF)
        edges.push_back({f.x, f.F, 0});
    for (const TLL& q : p.loadsQ) {
        const double b = q.x;
        edges.push_back({b, 0, q.q});
        edges.push_back({std::max(b, b + static_cast<double>(q.s)), 0, -static_cast<double>(q.q)});
    }
    const double L = p.L;
    edges.push_back({0, 0, 0});
    edges.push_back({L, 0, 0});
    std::sort(edges.begin(), edges.end(),
              [](const LoadEdge& a, const LoadEdge& b) { return a.at < b.at; });

    line.x.clear();
    line.at.clear();
    LineState s = advance(start, edges.front().at); // no load acts left of the first edge
    double here = edges.front().at;
    for (std::size_t k = 0; k < edges.size();) {
        s = advance(s, edges[k].at - here);
        here = edges[k].at;
        for (; k < edges.size() && edges[k].at == here; ++k) {
            s.V -= edges[k].F;
            s.w += edges[k].dq;
        }
        if (here == 0)
            line.left = line.x.size();
        if (here == L)
            line.right = line.x.size();
        line.x.push_back(here);
        line.at.push_back(s);
    }
}

// Real roots of a*u^2 + b*u + c in the form that loses no digits to cancellation. When a (or c)
// is small against the other terms, the root it governs comes out huge (or the other one is
// found accurately as c/t): the scale of the terms decides, and the caller keeps only roots
// inside its piece.
int quadraticRoots(double a, double b, double c, double r[2]) {
    const double disc = b * b - 4 * a * c;
    if (!(disc >= 0))
        return 0;
    const double t = -(b + std::copysign(std::sqrt(disc), b)) / 2;
    int n = 0;
    if (a != 0)
        r[n++] = t / a;
    if (t != 0)
        r[n++] = c / t;
    return n;
}

// The root of the slope in (lo, hi), where the slope is monotonic and changes sign: Newton's
// steps, each kept inside the bracket by bisection, until the bracket cannot shrink any more.
double slopeRoot(const LineState& s, double lo, double hi, double slopeLo) {
    double u = lo + (hi - lo) / 2;
    for (int k = 0; k < 200; ++k) {
        const LineState at = advance(s, u);
        if (at.slope == 0)
            return u;
        if ((at.slope < 0) == (slopeLo < 0)) {
            lo = u;
            slopeLo = at.slope;
        } else {
            hi = u;
        }
        double next = u - at.slope / at.M; // the moment is the slope's derivative
        if (!(next > lo && next < hi))
            next = lo + (hi - lo) / 2;
        if (next == u || next == lo || next == hi)
            break;
        u = next;
    }
    return u;
}

// Points strictly inside a piece of length h where the slope vanishes, ascending, in the piece's
// own coordinate. The slope is monotonic between the points where the moment vanishes, so each
// stretch between them holds at most one root, found where the slope changes sign.
int stationaryPoints(const LineState& s, double h, double out[3]) {
    double r[2];
    const int m = quadraticRoots(-s.w / 2, s.V, s.M, r);
    if (m == 2 && r[1] < r[0])
        std::swap(r[0], r[1]);
    double cuts[4] = {0, 0, 0, 0};
    int n = 1;
    for (int k = 0; k < m; ++k)
        if (r[k] > 0 && r[k] < h)
            cuts[n++] = r[k];
    cuts[n++] = h;

    int count = 0;
    double slopeLo = s.slope;
    for (int k = 0; k + 1 < n; ++k) {
        const double slopeHi = advance(s, cuts[k + 1]).slope;
        if (k > 0 && slopeLo == 0)
            out[count++] = cuts[k]; // the slope touches zero where the moment does
        else if ((slopeLo < 0 && slopeHi > 0) || (slopeLo > 0 && slopeHi < 0))
            out[count++] = slopeRoot(s, cuts[k], cuts[k + 1], slopeLo);
        slopeLo = slopeHi;
    }
    return count;
}

// Running largest |EJ*y| with the span and position where it was first reached.
struct Search {
    float maxY = 0;
    int span = 0;
    float x = 0;
    bool upward = false;
    bool finite = true;
    // set: every member's line is sampled at its span's sample points as well
    const std::vector<TProlet>* sampled = nullptr;
    std::vector<std::vector<double>>* samples = nullptr;

    void offer(double yValue, int spanIndex, double at) {
        const float y = toFloat(yValue);
        if (!std::isfinite(y)) {
            finite = false;
            return;
        }
        if (std::fabs(y) > maxY) {
            maxY = std::fabs(y);
            span = spanIndex;
            x = toFloat(at);
            upward = y > 0;
        }
    }
};

// EJ*y of a member's line at the span's sample points, ascending from 0: each point from the
// node at or left of it.
void sampleLine(const MemberLine& line, const std::vector<float>& xs, std::vector<double>& out) {
    out.clear();
    std::size_t t = line.left;
    for (float xf : xs) {
        const double x = xf;
        while (t + 1 < line.x.size() && line.x[t + 1] <= x)
            ++t;
        out.push_back(advance(line.at[t], x - line.x[t]).y);
    }
}

// Every candidate of a member over 0 <= x <= L: piece by piece from the right, each piece's right
// end (the first piece only: the others share it with the piece offered before), its left end
// and the points inside it where the slope vanishes.
void searchLine(const MemberLine& line, int spanIndex, Search& search) {
    if (search.samples) {
        const auto i = static_cast<std::size_t>(spanIndex);
        sampleLine(line, (*search.sampled)[i].sampleX, (*search.samples)[i]);
    }
    search.offer(line.at[line.right].y, spanIndex, line.x[line.right]);
    for (std::size_t t = line.right; t > line.left; --t) {
        const LineState& s = line.at[t - 1];
        const double lo = line.x[t - 1];
        search.offer(s.y, spanIndex, lo);
        double roots[3];
        const int n = stationaryPoints(s, line.x[t] - lo, roots);
        for (int k = 0; k < n; ++k)
            search.offer(advance(s, roots[k]).y, spanIndex, lo + roots[k]);
    }
}

bool usableLength(const TProlet& p) {
    return p.L > 0 && std::isfinite(p.L);
}

// A supported span: its end moments and the simple-beam left reaction R0 give the moment line;
// the slope at its left end is the one that brings the deflection back to 0 at its right end.
void supportedLine(const TProlet& p, MemberLine& line) {
    const double L = p.L;
    double R0 = 0;
    for (const TLL& q : p.loadsQ)
        R0 += static_cast<double>(q.q) * q.s * (L - (q.x + q.s / 2.0)) / L;
    for (const TDF& f : p.loadsF)
        R0 += f.F * (L - f.x) / L;
    LineState start;
    start.M = p.MLeft;
    start.V = R0 + (static_cast<double>(p.MRight) - p.MLeft) / L;
    buildLine(p, start, line);
    line.addLinear(0, -line.at[line.right].y / L);
}

// A cantilever free at the left, restrained at its right end, where EJ times the slope is
// `slopeAtSupport` and the deflection 0.
void leftCantileverLine(const TProlet& p, double slopeAtSupport, MemberLine& line) {
    buildLine(p, LineState{}, line);
    const LineState& end = line.at[line.right];
    const double tipSlope = slopeAtSupport - end.slope;
    line.addLinear(-end.y - tipSlope * p.L, tipSlope);
}

// A cantilever restrained at its left end, where EJ times the slope is `slopeAtSupport`, and free
// at the right: the shear and the moment at the support follow from its loads alone.
void rightCantileverLine(const TProlet& p, double slopeAtSupport, MemberLine& line) {
    LineState start;
    start.slope = slopeAtSupport;
    for (const TDF& f : p.loadsF) {
        start.V += f.F;
        start.M -= static_cast<double>(f.F) * f.x;
    }
    for (const TLL& q : p.loadsQ) {
        const double resultant = static_cast<double>(q.q) * q.s;
        start.V += resultant;
        start.M -= resultant * (q.x + q.s / 2.0);
    }
    buildLine(p, start, line);
}

// Loads the line can be built from: finite numbers only, so their edges can be sorted.
bool finiteLoads(const TProlet& p) {
    for (const TDF& f : p.loadsF)
        if (!std::isfinite(f.F) || !std::isfinite(f.x))
            return false;
    for (const TLL& q : p.loadsQ)
        if (!std::isfinite(q.q) || !std::isfinite(q.x) || !std::isfinite(q.s))
            return false;
    return true;
}

// A left cantilever next to span 1 (or alone): its tip first, then its whole line.
void searchLeftCantilever(const TProlet& p, double slopeAtSupport, Search& search,
                          MemberLine& line) {
    leftCantileverLine(p, slopeAtSupport, line);
    search.offer(line.at[line.left].y, 0, 0.0);
    searchLine(line, 0, search);
}

void searchRightCantilever(const TProlet& p, int spanIndex, double slopeAtSupport, Search& search,
                           MemberLine& line) {
    rightCantileverLine(p, slopeAtSupport, line);
    search.offer(line.at[line.right].y, spanIndex, p.L);
    searchLine(line, spanIndex, search);
}

void searchBeam(const std::vector<TProlet>& prolets, Search& search) {
    for (const TProlet& p : prolets)
        if (!usableLength(p) || !finiteLoads(p)) {
            search.finite = false; // a span of no length, or loads that are no numbers
            return;
        }
    MemberLine line, cantilever;
    const int n = static_cast<int>(prolets.size());
    if (n == 1 && prolets[0].kind == skFreeFixed)
        return searchLeftCantilever(prolets[0], 0, search, line);
    if (n == 1 && prolets[0].kind == skFixedFree)
        return searchRightCantilever(prolets[0], 0, 0, search, line);
    for (int i = 0; i < n; ++i) {
        const TProlet& p = prolets[static_cast<std::size_t>(i)];
        if (!isSupported(p.kind))
            continue;
        supportedLine(p, line);
        searchLine(line, i, search);
        // cantilevers next to this span: the left one first, then the right one
        if (i == 1 && prolets[0].kind == skFreeFixed)
            searchLeftCantilever(prolets[0], line.at[line.left].slope, search, cantilever);
        if (i == n - 2 && prolets[static_cast<std::size_t>(n - 1)].kind == skFixedFree)
            searchRightCantilever(prolets[static_cast<std::size_t>(n - 1)], n - 1,
                                  line.at[line.right].slope, search, cantilever);
    }
}

} // namespace

Result<BendingExtreme> LargestBendingDeflection(const std::vector<TProlet>& prolets) {
    Search search;
    searchBeam(prolets, search);
    if (!search.finite)
        return Error{ErrorKind::range, kNotFinite};
    return BendingExtreme{search.maxY, search.span, search.x, search.upward};
}

Result<StiffnessLine> SampleBendingLine(const std::vector<TProlet>& prolets) {
    StiffnessLine line;
    line.EJy.resize(prolets.size());
    Search search;
    search.sampled = &prolets;
    search.samples = &line.EJy;
    searchBeam(prolets, search);
    if (!search.finite)
        return Error{ErrorKind::range, kNotFinite};
    line.extreme = BendingExtreme{search.maxY, search.span, search.x, search.upward};
    return line;
}

float DesignDeflection(float f, double loadFactor) {
    return toFloat(static_cast<double>(f) * loadFactor);
}

Result<Deflection> DeflectionFor(const Result<BendingExtreme>& extreme, double E, double I) {
    const double stiffness = E * I;
    if (!(E > 0 && I > 0 && std::isfinite(stiffness)))
        return Error{ErrorKind::range,
                     "Прогиб не может быть вычислен: жесткость сечения должна быть больше нуля."};
    if (!extreme)
        return extreme.error();
    const float f = toFloat(static_cast<double>(extreme->EJy) * 1000000.0 / stiffness);
    if (!std::isfinite(f))
        return Error{ErrorKind::range, kNotFinite};
    return Deflection{f, extreme->span, extreme->x};
}

Result<Deflection> ComputeMaxDeflection(const std::vector<TProlet>& prolets, double E, double I) {
    return DeflectionFor(LargestBendingDeflection(prolets), E, I);
}

namespace {

// The points of span `i` in mm (downward positive) and, when the largest value lies on this
// span, its own point among them, whose f the caller fills in; `offset` is the span's left end
// from the beam's left end, m. False when a point is not finite.
bool addSpanPoints(const TProlet& p, int i, double offset, const std::vector<double>& EJy,
                   double scale, DeflectionLine& line) {
    const float largest = line.largest.f;
    bool pending = line.largest.span == i;
    auto placeLargest = [&] {
        line.largestPoint = line.points.size();
        line.points.push_back({i, toFloat(offset + line.largest.x), 0});
        pending = false;
    };
    const std::size_t n = std::min(EJy.size(), p.sampleX.size());
    for (std::size_t k = 0; k < n; ++k) {
        const float x = p.sampleX[k];
        if (pending && line.largest.x <= x) {
            placeLargest();
            if (line.largest.x == x)
                continue;
        }
        // a point beside the largest one differs from it by rounding at most
        const float f = toFloat(-EJy[k] * scale);
        if (!std::isfinite(f))
            return false;
        line.points.push_back({i, toFloat(offset + x), std::clamp(f, -largest, largest)});
    }
    if (pending)
        placeLargest();
    return true;
}

} // namespace

Result<DeflectionLine> DeflectionLineFor(const std::vector<TProlet>& prolets,
                                         const Result<StiffnessLine>& sampled, double E, double I,
                                         double loadFactor) {
    const Result<BendingExtreme> extreme = sampled ? Result<BendingExtreme>(sampled->extreme)
                                                   : Result<BendingExtreme>(sampled.error());
    auto deflection = DeflectionFor(extreme, E, I);
    if (!deflection)
        return deflection.error();
    DeflectionLine line;
    line.largest = *deflection;
    line.largest.f = DesignDeflection(deflection->f, loadFactor);
    // as in DeflectionFor: EJ*y in kg*m^3 times 10^6 / (E*I) is y in mm
    const double scale = 1000000.0 / (E * I) * loadFactor;
    double offset = 0; // m
    const std::size_t n = std::min(prolets.size(), sampled->EJy.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!addSpanPoints(prolets[i], static_cast<int>(i), offset, sampled->EJy[i], scale, line))
            return Error{ErrorKind::range, kNotFinite};
        offset += prolets[i].L;
    }
    if (line.points.empty())
        return line;
    DeflectionPoint& top = line.points[line.largestPoint];
    top.f = sampled->extreme.upward ? -line.largest.f : line.largest.f;
    line.largestX = top.x;
    return line;
}

Result<DeflectionLine> ComputeDeflectionLine(const std::vector<TProlet>& prolets, double E,
                                             double I, double loadFactor) {
    return DeflectionLineFor(prolets, SampleBendingLine(prolets), E, I, loadFactor);
}

std::array<float, 3> SolveCubic(float A0, float A1, float A2, float A3) {
    const float g2 = toFloat(static_cast<double>(A2) / A3);
    const float g1 = toFloat(static_cast<double>(A1) / A3);
    const float g0 = toFloat(static_cast<double>(A0) / A3);
    const double G2 = g2;
    const double G1 = g1;
    const double G0 = g0;
    const float Q = toFloat((G2 * G2 - 3 * G1) / 9);
    const float R = toFloat((2 * G2 * G2 * G2 - 9 * G2 * G1 + 27 * G0) / 54);
    const float Q3 = toFloat(cube(Q));
    const float D = toFloat(static_cast<double>(Q3) - static_cast<double>(R) * R);
    const double shift = G2 / 3;

    std::array<float, 3> r{0.0f, 0.0f, 0.0f};
    if (D > 0) { // three real roots
        // R^2 < Q^3 holds; the ratio is only clamped against rounding
        const double ratio = std::clamp(R / std::sqrt(static_cast<double>(Q3)), -1.0, 1.0);
        const float phi = toFloat(std::acos(ratio));
        const float v = toFloat(phi / 3.0);
        const float B = toFloat(-2 * std::sqrt(static_cast<double>(Q)));
        const double cv = std::cos(static_cast<double>(v));
        const double sv = std::sin(static_cast<double>(v));
        r[0] = toFloat(B * cv - shift);
        r[1] = toFloat(B * (cv * kCosThirdTurn - sv * kSinThirdTurn) - shift); // cos(v + step)
        r[2] = toFloat(B * (cv * kCosThirdTurn + sv * kSinThirdTurn) - shift); // cos(v - step)
    } else if (D < 0 && Q > 0) {                                               // one real root
        // R^2 > Q^3 holds; the ratio is only clamped against rounding
        const double z = std::max(1.0, std::fabs(R) / std::sqrt(static_cast<double>(Q3)));
        const float t = toFloat(std::log(z + std::sqrt(z * z - 1)) / 3);
        const float ch = toFloat((std::pow(kEulerBase, t) + std::pow(kEulerBase, -t)) / 2);
        const double sgnR = R >= 0 ? 1.0 : -1.0;
        r[0] = toFloat(-2 * sgnR * std::sqrt(static_cast<double>(Q)) * ch - shift);
    } else if (D < 0 && Q < 0) { // one real root
        const double z = R / std::sqrt(std::fabs(static_cast<double>(Q3)));
        // arsinh in the form that stays exact for large negative z
        const double arsinh = std::copysign(std::log(std::fabs(z) + std::sqrt(z * z + 1)), z);
        const float t = toFloat(arsinh / 3);
        const float sh = toFloat((std::pow(kEulerBase, t) - std::pow(kEulerBase, -t)) / 2);
        r[0] = toFloat(-2 * std::sqrt(std::fabs(static_cast<double>(Q))) * sh - shift);
    } else if (D == 0) { // a simple and a double root
        const double k = std::cbrt(static_cast<double>(R));
        r[0] = toFloat(-2 * k - shift);
        r[1] = toFloat(k - shift);
        r[2] = r[1];
    } else { // D < 0 and Q = 0: x + g2/3 is the real cube root of -2R
        r[0] = toFloat(-std::cbrt(2 * static_cast<double>(R)) - shift);
    }
    return r;
}

} // namespace plankora
