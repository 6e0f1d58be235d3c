#include "deflection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plankora {

namespace {

// Values that are kept (sums, coefficients, roots, deflections) are 32-bit floats; each single
// expression is evaluated in double and rounded once when it is stored.
float toFloat(double v) {
    return static_cast<float>(v);
}

double cube(double v) {
    return v * v * v;
}
double pow4(double v) {
    return v * v * v * v;
}

// Break points closer than this to the previous kept one do not start a piece of their own, m.
constexpr double kBreakTolerance = 0.0001;

// Angle step between the three roots of a cubic: 2 pi / 3, with pi as a 32-bit float; the roots
// at v + and - this step come from cos v and sin v by the angle-sum formulas.
const double kThirdTurn = 2.0 * static_cast<double>(std::numbers::pi_v<float>) / 3.0;
const double kCosThirdTurn = std::cos(kThirdTurn);
const double kSinThirdTurn = std::sin(kThirdTurn);

// Base of the hyperbolic functions of the one-root cases of a cubic.
constexpr double kEulerBase = 2.7183;

bool isSupported(std::int32_t kind) {
    return kind == skFixedFixed || kind == skFixedHinged || kind == skHingedFixed ||
           kind == skHingedHinged;
}

float loadEnd(const TLL& q) {
    return q.x + q.s;
}

// The bending line of one member over 0 <= x <= L (kg*m^3, upward positive):
//   EJ*y = R0*x^3/6 - sum F*(x - a)^3/6 - sum q*[(x - b)^4 - (x - min(x, c))^4]/24
//          + (M2 - M1)*x^3/(6L) + M1*x^2/2 + C*x + D
// A supported span has R0 = its simple-beam left reaction, its end moments and D = 0. A cantilever
// line has R0 = the shear at its left end, M1 = M2 = the moment there, and C, D from its restrained
// end.
struct BendingLine {
    const TProlet* span = nullptr;
    float R0 = 0;
    float M1 = 0;
    float M2 = 0;
    float C = 0;
    float D = 0;
};

float deflectionAt(const BendingLine& line, float x) {
    const TProlet& p = *line.span;
    const double X = x;
    const double L = p.L;
    float y = toFloat(line.R0 * cube(X) / 6);
    for (const TDF& f : p.loadsF)
        if (f.x < x)
            y = toFloat(y - f.F * cube(X - f.x) / 6);
    for (const TLL& q : p.loadsQ)
        if (q.x < x) {
            const double covered = std::min(X, static_cast<double>(loadEnd(q)));
            y = toFloat(y - q.q * (pow4(X - q.x) - pow4(X - covered)) / 24);
        }
    return toFloat(y + (static_cast<double>(line.M2) - line.M1) * cube(X) / (6 * L) +
                   line.M1 * X * X / 2 + line.C * X + line.D);
}

// Span ends, point loads and distributed load edges inside [0, L], ascending; a point less than
// 0.0001 above the one kept before it is dropped. Fills `kept`, which the caller reuses.
void breakPoints(const TProlet& p, std::vector<float>& kept) {
    thread_local std::vector<float> pts;
    pts.assign({0.0f, p.L});
    for (const TDF& f : p.loadsF)
        pts.push_back(f.x);
    for (const TLL& q : p.loadsQ) {
        pts.push_back(q.x);
        pts.push_back(loadEnd(q));
    }
    std::sort(pts.begin(), pts.end());
    kept.clear();
    for (float d : pts) {
        if (!(d >= 0 && d <= p.L))
            continue;
        if (kept.empty() || static_cast<double>(d) - kept.back() >= kBreakTolerance)
            kept.push_back(d);
    }
}

// Slope EJ*y' = A3*x^3 + A2*x^2 + A1*x + A0 of the bending line inside the piece ending at `right`.
struct Slope {
    float A3 = 0;
    float A2 = 0;
    float A1 = 0;
    float A0 = 0;
};

Slope slopeOfPiece(const BendingLine& line, float right) {
    const TProlet& p = *line.span;
    Slope s;
    for (const TDF& f : p.loadsF)
        if (f.x < right) {
            const double a = f.x;
            s.A2 = toFloat(s.A2 - f.F / 2.0);
            s.A1 = toFloat(s.A1 + f.F * a);
            s.A0 = toFloat(s.A0 - f.F * a * a / 2);
        }
    for (const TLL& q : p.loadsQ) {
        if (!(q.x < right))
            continue;
        const double b = q.x;
        const double c = loadEnd(q);
        if (right <= loadEnd(q)) { // the load covers the piece
            s.A3 = toFloat(s.A3 - q.q / 6.0);
            s.A2 = toFloat(s.A2 + q.q * b / 2);
            s.A1 = toFloat(s.A1 - q.q * b * b / 2);
            s.A0 = toFloat(s.A0 + q.q * cube(b) / 6);
        } else { // the load ends before the piece
            s.A2 = toFloat(s.A2 + q.q * (b - c) / 2);
            s.A1 = toFloat(s.A1 + q.q * (c * c - b * b) / 2);
            s.A0 = toFloat(s.A0 + q.q * (cube(b) - cube(c)) / 6);
        }
    }
    s.A2 = toFloat(s.A2 + line.R0 / 2.0 +
                   (static_cast<double>(line.M2) - line.M1) / (2.0 * static_cast<double>(p.L)));
    s.A1 = toFloat(s.A1 + static_cast<double>(line.M1));
    s.A0 = toFloat(s.A0 + static_cast<double>(line.C));
    return s;
}

// Real roots of A2*x^2 + A1*x + A0 in the stable form: t = -(A1 + sgn(A1)*sqrt(disc))/2, roots
// A0/t and t/A2, listed as (sqrt(disc) - A1)/(2*A2) first. None when there is no real root: the
// slope then keeps its sign over the piece and only the piece's ends matter.
// Up to three roots of a slope polynomial, without allocating.
struct Roots {
    std::array<float, 3> r{};
    int count = 0;
    void add(float v) { r[static_cast<std::size_t>(count++)] = v; }
};

Roots quadraticRoots(const Slope& s) {
    Roots out;
    const double a2 = s.A2;
    const double a1 = s.A1;
    const double a0 = s.A0;
    const float disc = toFloat(a1 * a1 - 4 * a2 * a0);
    if (!(disc >= 0))
        return out;
    const double root = std::sqrt(static_cast<double>(disc));
    const double t = -(a1 + (a1 >= 0 ? root : -root)) / 2;
    if (t == 0) { // A1 = A0 = 0: a double root at 0
        out.add(0.0f);
        out.add(0.0f);
        return out;
    }
    const float big = toFloat(t / a2);
    const float small = toFloat(a0 / t);
    out.add(a1 >= 0 ? small : big);
    out.add(a1 >= 0 ? big : small);
    return out;
}

// Running largest |EJ*y| with the span and position where it was first reached.
struct Search {
    float maxY = 0;
    int span = 0;
    float x = 0;
    bool finite = true;

    void offer(float y, int spanIndex, float at) {
        if (!std::isfinite(y)) {
            finite = false;
            return;
        }
        if (std::fabs(y) > maxY) {
            maxY = std::fabs(y);
            span = spanIndex;
            x = at;
        }
    }
};

// Every candidate of a bending line: piece by piece from the right, each piece's right end, left
// end and the roots of its slope strictly inside it. A cantilever's tip, already offered from its
// closed form, is skipped.
void searchLine(const BendingLine& line, int spanIndex, Search& search, bool skipTip = false,
                float tip = 0) {
    thread_local std::vector<float> d;
    breakPoints(*line.span, d);
    for (std::size_t t = d.size(); t-- > 1;) {
        const float lo = d[t - 1];
        const float hi = d[t];
        std::array<float, 5> candidates{hi, lo};
        std::size_t count = 2;
        const Slope s = slopeOfPiece(line, hi);
        Roots roots;
        if (s.A3 != 0) {
            const std::array<float, 3> r = SolveCubic(s.A0, s.A1, s.A2, s.A3);
            for (float v : r)
                roots.add(v);
        } else if (s.A2 != 0) {
            roots = quadraticRoots(s);
        } else if (s.A1 != 0) {
            roots.add(toFloat(-static_cast<double>(s.A0) / s.A1));
        } // else: a constant slope, only the two ends
        for (int k = 0; k < roots.count; ++k) {
            const float r = roots.r[static_cast<std::size_t>(k)];
            if (lo < r && r < hi)
                candidates[count++] = r;
        }
        // a piece's right end is the left end of the piece offered just before: same point,
        // same value, and only a greater value could count
        const std::size_t first = t + 1 < d.size() ? 1 : 0;
        for (std::size_t k = first; k < count; ++k) {
            const float x = candidates[k];
            if (!(skipTip && x == tip))
                search.offer(deflectionAt(line, x), spanIndex, x);
        }
    }
}

// Left reaction R0 of a supported span taken as a simple beam, and C = EJ times its slope at the
// left end, which makes the deflection vanish at both supports.
struct SupportedTerms {
    float R0 = 0;
    float C = 0;
};

SupportedTerms supportedTerms(const TProlet& p) {
    const double L = p.L;
    SupportedTerms st;
    for (const TLL& q : p.loadsQ)
        st.R0 = toFloat(st.R0 + static_cast<double>(q.q) * q.s * (L - (q.x + q.s / 2.0)) / L);
    for (const TDF& f : p.loadsF)
        st.R0 = toFloat(st.R0 + f.F * (L - f.x) / L);
    float m = 0;
    for (const TDF& f : p.loadsF)
        m = toFloat(m - f.F * cube(L - f.x) / 6);
    for (const TLL& q : p.loadsQ)
        m = toFloat(m - q.q * (pow4(L - q.x) - pow4(L - loadEnd(q))) / 24);
    const double M1 = p.MLeft;
    const double M2 = p.MRight;
    const float K = toFloat(cube(L) * st.R0 / 6 + m + L * L * (M2 - M1) / 6 + L * L * M1 / 2);
    st.C = toFloat(-K / L);
    return st;
}

// Total load of a member, kg.
float totalLoad(const TProlet& p) {
    float P = 0;
    for (const TLL& q : p.loadsQ)
        P = toFloat(P + static_cast<double>(q.q) * q.s);
    for (const TDF& f : p.loadsF)
        P = toFloat(P + static_cast<double>(f.F));
    return P;
}

// A cantilever free at the left, restrained at its right end where EJ times the slope is
// `slopeAtSupport`: offers the tip (x = 0), then the whole bending line. `tipY` is the tip
// deflection when the caller has it in closed form.
void searchLeftCantilever(const TProlet& p, int spanIndex, float slopeAtSupport, Search& search,
                          const float* tipY = nullptr) {
    const double L0 = p.L;
    float inner = 0;
    for (const TDF& f : p.loadsF)
        inner = toFloat(inner - f.F * (L0 - f.x) * (L0 - f.x) / 2);
    for (const TLL& q : p.loadsQ)
        inner = toFloat(inner - q.q * (cube(L0 - q.x) - cube(L0 - loadEnd(q))) / 6);
    const float theta = toFloat(static_cast<double>(slopeAtSupport) - inner); // EJ*y' at the tip
    float y = 0;
    for (const TDF& f : p.loadsF)
        y = toFloat(y + f.F * cube(L0 - f.x) / 6);
    for (const TLL& q : p.loadsQ)
        y = toFloat(y + q.q * (pow4(L0 - q.x) - pow4(L0 - loadEnd(q))) / 24);
    y = toFloat(y - theta * L0);

    search.offer(tipY ? *tipY : y, spanIndex, 0.0f);
    BendingLine line;
    line.span = &p;
    line.C = theta;
    line.D = y;
    searchLine(line, spanIndex, search, true, 0.0f);
}

// A cantilever free at the right, restrained at its left end where EJ times the slope is
// `slopeAtSupport`: offers the tip (x = L), then the whole bending line.
void searchRightCantilever(const TProlet& p, int spanIndex, float slopeAtSupport, Search& search) {
    const double Lc = p.L;
    const float P = totalLoad(p);
    float y = toFloat(cube(Lc) * P / 6);
    for (const TDF& f : p.loadsF)
        y = toFloat(y - f.F * cube(Lc - f.x) / 6);
    for (const TLL& q : p.loadsQ)
        y = toFloat(y - q.q * (pow4(Lc - q.x) - pow4(Lc - loadEnd(q))) / 24);
    y = toFloat(y + Lc * Lc * p.MLeft / 2 + Lc * slopeAtSupport);

    search.offer(y, spanIndex, p.L);
    BendingLine line;
    line.span = &p;
    line.R0 = P;
    line.M1 = p.MLeft;
    line.M2 = p.MLeft;
    line.C = slopeAtSupport;
    searchLine(line, spanIndex, search, true, p.L);
}

// EJ times the slope at the right end of a supported span.
float slopeAtRightEnd(const TProlet& p, const SupportedTerms& st) {
    const double L = p.L;
    const double M1 = p.MLeft;
    const double M2 = p.MRight;
    float theta = toFloat(st.C + M1 * L + (M2 - M1) * L / 2 + st.R0 * L * L / 2);
    for (const TDF& f : p.loadsF)
        theta = toFloat(theta - f.F * (L - f.x) * (L - f.x) / 2);
    for (const TLL& q : p.loadsQ)
        theta = toFloat(theta - q.q * (cube(L - q.x) - cube(L - loadEnd(q))) / 6);
    return theta;
}

// A beam of one cantilever: the tip in closed form, then the whole bending line.
void searchSingleCantilever(const TProlet& p, Search& search) {
    const double L = p.L;
    const float P = totalLoad(p);
    if (p.kind == skFreeFixed) {
        float y = toFloat(cube(L) * P / 6 + L * L * p.MRight / 2);
        for (const TDF& f : p.loadsF)
            y = toFloat(y - f.F * cube(f.x) / 6);
        for (const TLL& q : p.loadsQ)
            y = toFloat(y - q.q * (pow4(loadEnd(q)) - pow4(q.x)) / 24);
        searchLeftCantilever(p, 0, 0.0f, search, &y);
    } else {
        searchRightCantilever(p, 0, 0.0f, search);
    }
}

} // namespace

Result<Deflection> ComputeMaxDeflection(const std::vector<TProlet>& prolets, double E, double I) {
    const double stiffness = E * I;
    if (!(E > 0 && I > 0 && std::isfinite(stiffness)))
        return Error{"Прогиб не может быть вычислен: жесткость сечения должна быть больше нуля."};

    Search search;
    const int n = static_cast<int>(prolets.size());
    if (n == 1 && (prolets[0].kind == skFreeFixed || prolets[0].kind == skFixedFree)) {
        searchSingleCantilever(prolets[0], search);
    } else {
        for (int i = 0; i < n; ++i) {
            const TProlet& p = prolets[static_cast<std::size_t>(i)];
            if (!isSupported(p.kind))
                continue;
            const SupportedTerms st = supportedTerms(p);
            if (!std::isfinite(st.R0) || !std::isfinite(st.C)) {
                search.finite = false; // a span of no length, or loads beyond float range
                break;
            }
            BendingLine line;
            line.span = &p;
            line.R0 = st.R0;
            line.M1 = p.MLeft;
            line.M2 = p.MRight;
            line.C = st.C;
            searchLine(line, i, search);
            // cantilevers next to this span: the left one first, then the right one
            if (i == 1 && prolets[0].kind == skFreeFixed)
                searchLeftCantilever(prolets[0], 0, st.C, search);
            if (i == n - 2 && prolets[static_cast<std::size_t>(n - 1)].kind == skFixedFree)
                searchRightCantilever(prolets[static_cast<std::size_t>(n - 1)], n - 1,
                                      slopeAtRightEnd(p, st), search);
        }
    }

    const float f = toFloat(static_cast<double>(search.maxY) * 1000000.0 / stiffness);
    if (!search.finite || !std::isfinite(f))
        return Error{"Прогиб не может быть вычислен: при расчете получено недопустимое значение "
                     "(переполнение или деление на ноль)."};
    return Deflection{f, search.span, search.x};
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
