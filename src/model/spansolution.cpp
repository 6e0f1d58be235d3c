#include "spansolution.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// Rotation coefficients and fixed-end moments of one span; k1, k2 in 1/m.
void fixedEndMoments(TProlet& p) {
    const double L = p.L;
    p.MLeft = 0;
    p.MRight = 0;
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
        break; // simply supported: coefficients stay 0
    }
    const double L2 = L * L;
    for (const TLL& w : p.loadsQ) {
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
    for (const TDF& c : p.loadsF) {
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
}

// Rotations of the interior supports from the continuity of the support moments, by
// tridiagonal elimination with normalised rows (stable for any number of spans).
std::vector<float> supportRotations(const std::vector<TProlet>& spans) {
    const std::size_t g = spans.size() > 0 ? spans.size() - 1 : 0;
    std::vector<float> theta(g + 2, 0.0f); // theta[m] for node m; ends stay 0
    if (g == 0)
        return theta;
    std::vector<double> sub(g, 0.0), diag(g, 0.0), super(g, 0.0), rhs(g, 0.0);
    for (std::size_t row = 0; row < g; ++row) {
        const TProlet& l = spans[row];
        const TProlet& r = spans[row + 1];
        const double Ll = l.L, Lr = r.L;
        if (row > 0 && l.kind == skFixedFixed)
            sub[row] = 2.0 / Ll;
        double d = r.k1;
        if (l.kind == skFixedFixed)
            d += 4.0 / Ll;
        else if (l.kind == skHingedFixed)
            d += 3.0 / Ll;
        diag[row] = d;
        if (row + 1 < g && r.kind == skFixedFixed)
            super[row] = 2.0 / Lr;
        rhs[row] = static_cast<double>(l.MRight) - static_cast<double>(r.MLeft);
    }
    // forward sweep
    std::vector<double> c(g, 0.0), d(g, 0.0);
    for (std::size_t i = 0; i < g; ++i) {
        const double m = diag[i] - (i > 0 ? sub[i] * c[i - 1] : 0.0);
        c[i] = super[i] / m;
        d[i] = (rhs[i] - (i > 0 ? sub[i] * d[i - 1] : 0.0)) / m;
    }
    // back substitution
    std::vector<double> x(g, 0.0);
    for (std::size_t k = g; k-- > 0;)
        x[k] = d[k] - (k + 1 < g ? c[k] * x[k + 1] : 0.0);
    for (std::size_t k = 0; k < g; ++k)
        theta[k + 1] = f32(x[k]);
    return theta;
}

void finalEndMoments(std::vector<TProlet>& spans, const std::vector<float>& theta) {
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

// Sample positions: every load edge, a grid every 0.1 m, the span's end; points closer than
// 0.0001 m to the one before them merge into it.
void samplePoints(TProlet& p) {
    // load edges, sorted
    thread_local std::vector<float> edges; // scratch, reused from span to span
    edges.clear();
    for (const TLL& w : p.loadsQ) {
        edges.push_back(w.x);
        edges.push_back(f32(static_cast<double>(w.x) + w.s));
    }
    for (const TDF& c : p.loadsF)
        edges.push_back(c.x);
    std::sort(edges.begin(), edges.end());

    // the grid, ascending, then the span's end (the last grid value may stand just past it)
    std::vector<float>& xs = p.sampleX;
    xs.clear();
    xs.reserve(static_cast<std::size_t>(p.L / kStep) + 3 + edges.size());
    float grid = 0;
    xs.push_back(grid);
    while (grid + 0.02 < p.L) {
        grid = f32(grid + kStep); // accumulated in float on purpose: the grid we always had
        if (grid <= p.L + 0.001)
            xs.push_back(grid);
    }
    xs.push_back(p.L);
    for (std::size_t k = xs.size() - 1; k > 0 && xs[k] < xs[k - 1]; --k)
        std::swap(xs[k], xs[k - 1]);

    // merge the edges in from the back, then drop every point too close to the one before
    std::size_t i = xs.size(), j = edges.size();
    xs.resize(xs.size() + edges.size());
    for (std::size_t k = xs.size(); j > 0;) {
        if (i > 0 && xs[i - 1] > edges[j - 1])
            xs[--k] = xs[--i];
        else
            xs[--k] = edges[--j];
    }
    std::size_t kept = 0;
    for (std::size_t r = 0; r < xs.size(); ++r) {
        if (kept == 0 || static_cast<double>(xs[r]) - xs[kept - 1] >= kSameX)
            xs[kept++] = xs[r];
    }
    xs.resize(kept);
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

// Moment at X from the loads that start left of `edge` (X itself, or just left of it).
double momentAt(const TProlet& p, const Reactions& r, double X, double edge) {
    double Mload = 0;
    for (const TLL& w : p.loadsQ) {
        const double x = w.x, s = w.s, q = w.q;
        if (x < edge && edge > x + s)
            Mload -= q * s * (X - x - s / 2);
        else if (x < edge && edge <= x + s)
            Mload -= q * (X - x) * (X - x) / 2;
    }
    for (const TDF& c : p.loadsF) {
        if (c.x < edge)
            Mload -= static_cast<double>(c.F) * (X - c.x);
    }
    const double L = p.L;
    return static_cast<double>(p.MLeft) + r.RA * X + Mload +
           (static_cast<double>(p.MRight) - p.MLeft) * X / L;
}

// Returns false when a sample is not finite (loads near the float limit).
bool sampleForces(TProlet& p) {
    const Reactions r = reactions(p);
    const std::size_t n = p.sampleX.size();
    p.xExtr = 0;
    p.MExtr = 0;
    p.sampleM.assign(1, p.MLeft);
    p.sampleQLeft.assign(1, f32(static_cast<double>(r.RA) + r.V));
    // right of the left end: a point load standing at a free left tip already acts there
    double q0 = static_cast<double>(r.RA) + r.V;
    for (const TDF& c : p.loadsF) {
        if (c.x < kSameX)
            q0 -= c.F;
    }
    p.sampleQRight.assign(1, f32(q0));
    p.sampleM.reserve(n);
    p.sampleQLeft.reserve(n);
    p.sampleQRight.reserve(n + 1);
    bool positive = p.sampleQRight[0] > 0;
    // the distributed loads in double once, with their ends
    struct Block {
        double x, s, q, end;
    };
    thread_local std::vector<Block> blocks; // scratch, reused from span to span
    blocks.clear();
    for (const TLL& w : p.loadsQ)
        blocks.push_back({w.x, w.s, w.q, static_cast<double>(w.x) + w.s});
    bool finiteSoFar = finite(p.sampleQLeft[0]) & finite(p.sampleQRight[0]);
    const double L = p.L;
    const double MLeft = p.MLeft, MDiff = static_cast<double>(p.MRight) - p.MLeft;
    for (std::size_t i = 1; i < n; ++i) {
        const double X = p.sampleX[i];
        const double H = X - kSameX;      // just left of the point
        const double HRight = X + kSameX; // just right of it
        // one pass over the loads gives the shear on both sides, the moment, and the terms
        // of the shear line between this point and the one before
        double Qload = 0, I = 0, D = 0, Mload = 0, QloadRight = 0;
        for (const Block& w : blocks) {
            const double x = w.x, s = w.s, q = w.q;
            if (x < H) {
                if (H > w.end) {
                    Qload -= q * s;
                    I -= q * s;
                    Mload -= q * s * (X - x - s / 2);
                } else {
                    Qload -= q * (X - x);
                    I += q * x;
                    D += q;
                    Mload -= q * (X - x) * (X - x) / 2;
                }
            }
            if (x < HRight) {
                if (HRight > w.end)
                    QloadRight -= q * s;
                else
                    QloadRight -= q * (X - x);
            }
        }
        for (const TDF& c : p.loadsF) {
            if (c.x < H) {
                Qload -= c.F;
                I -= c.F;
                Mload -= static_cast<double>(c.F) * (X - c.x);
            }
            if (c.x < HRight)
                QloadRight -= c.F;
        }
        const float M = f32(MLeft + r.RA * X + Mload + MDiff * X / L);
        const float Qleft = f32(Qload + r.RA + r.V);
        p.sampleM.push_back(M);
        p.sampleQLeft.push_back(Qleft);
        if ((Qleft > 0) != positive) {
            // the shear crossed zero under a distributed load between the two points
            if (std::fabs(D) < 0.0001)
                D = 1;
            p.xExtr = f32((static_cast<double>(r.RA) + I + r.V) / D);
            p.MExtr = f32(momentAt(p, r, p.xExtr, p.xExtr));
        }
        const float Qright = f32(QloadRight + r.RA + r.V);
        p.sampleQRight.push_back(Qright);
        finiteSoFar &= finite(M) & finite(Qleft) & finite(Qright);
        positive = Qright > 0;
        if ((Qright > 0) != (Qleft > 0)) {
            // a point load turns the shear at X
            p.xExtr = f32(X);
            p.MExtr = M;
        }
    }
    const float rightEnd = f32(-static_cast<double>(r.RB) + r.V);
    p.sampleM.back() = p.MRight;
    p.sampleQLeft.back() = rightEnd;
    p.sampleQRight.push_back(rightEnd);
    return finiteSoFar & finite(rightEnd) & finite(p.MLeft) & finite(p.MRight) & finite(p.xExtr) &
           finite(p.MExtr);
}

} // namespace

Status SolveSpans(std::vector<TProlet>& prolets, const std::vector<std::int32_t>& nodeKinds) {
    (void)nodeKinds; // the span kinds already carry what the node kinds say
    std::size_t points = 0;
    for (std::size_t i = 0; i < prolets.size(); ++i) {
        const double L = prolets[i].L;
        const std::string number = std::to_string(i + 1);
        if (!(L > 0))
            return Error{"Длина участка " + number + " должна быть больше нуля."};
        if (L > kMaxSpanLength)
            return Error{"Длина участка " + number +
                         " больше 1000 м: такая схема не рассчитывается."};
        points += static_cast<std::size_t>(L / kStep) + 3 + 2 * prolets[i].loadsQ.size() +
                  prolets[i].loadsF.size();
    }
    if (points > kMaxSamplePoints)
        return Error{"Схема слишком велика для расчета: уменьшите число или длину участков."};

    for (TProlet& p : prolets)
        fixedEndMoments(p);
    const std::vector<float> theta = supportRotations(prolets);
    finalEndMoments(prolets, theta);
    for (TProlet& p : prolets) {
        samplePoints(p);
        if (!sampleForces(p))
            return Error{"Расчет невозможен: при вычислении усилий получено нечисловое значение."};
    }
    return Done{};
}

} // namespace plankora
