#pragma once
// An independent bending line of a solved beam for checking the deflection: the moment of every
// span from its statics, integrated twice in double precision at a fine step, with y = 0 at the
// supports of every supported span and each cantilever continuing the slope of its neighbour.
// Shared by the tests and the fuzz targets; it knows nothing of how the program finds its maximum.

#include "beam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace plankora::testing {

// Moment at x (kg*m, sagging positive) of one span from its statics: a supported span from its
// end moments and its simple-beam reaction, a cantilever from the loads between x and its free
// end.
inline double StaticMoment(const TProlet& p, double x) {
    const double L = p.L;
    if (p.kind == skFixedFree) { // free at the right: what lies right of x
        double M = 0;
        for (const TDF& f : p.loadsF)
            if (f.x > x)
                M -= double(f.F) * (f.x - x);
        for (const TLL& q : p.loadsQ) {
            const double from = std::max(x, double(q.x)), to = double(q.x) + q.s;
            if (to > from)
                M -= double(q.q) * (to - from) * ((from + to) / 2 - x);
        }
        return M;
    }
    double M = 0;
    if (p.kind != skFreeFixed) { // a supported span: end moments and simple-beam reaction
        double R0 = 0;
        for (const TLL& q : p.loadsQ)
            R0 += double(q.q) * q.s * (L - q.x - q.s / 2.0) / L;
        for (const TDF& f : p.loadsF)
            R0 += double(f.F) * (L - f.x) / L;
        M = p.MLeft + (double(p.MRight) - p.MLeft) * x / L + R0 * x;
    }
    for (const TDF& f : p.loadsF)
        if (f.x < x)
            M -= double(f.F) * (x - f.x);
    for (const TLL& q : p.loadsQ)
        if (q.x < x) {
            const double len = std::min(x, double(q.x) + q.s) - q.x;
            M -= double(q.q) * len * (x - q.x - len / 2);
        }
    return M;
}

// EJ times the deflection (kg*m^3, upward positive) at ascending points of one span.
struct BendingLine {
    std::vector<double> x, y;
};

// Nodes of a span: `steps` equal steps plus every load edge inside it, where the moment line
// bends.
inline std::vector<double> LineNodes(const TProlet& p, int steps) {
    const double L = p.L;
    std::vector<double> x;
    for (int i = 0; i <= steps; ++i)
        x.push_back(L * i / steps);
    auto inside = [&](double v) {
        if (v > 0 && v < L)
            x.push_back(v);
    };
    for (const TDF& f : p.loadsF)
        inside(f.x);
    for (const TLL& q : p.loadsQ) {
        inside(q.x);
        inside(double(q.x) + q.s);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// The line of one span integrated from x = 0 with zero slope and deflection there; `slope`
// receives EJ times the slope at every node. Between nodes the moment is a polynomial of degree
// two at most: Simpson's rule gives the slope and the end-derivative trapezoidal rule the
// deflection, both exactly.
inline BendingLine IntegrateFromLeft(const TProlet& p, int steps, std::vector<double>& slope) {
    BendingLine l;
    l.x = LineNodes(p, steps);
    const std::size_t n = l.x.size();
    l.y.assign(n, 0.0);
    slope.assign(n, 0.0);
    double M0 = StaticMoment(p, 0);
    for (std::size_t i = 1; i < n; ++i) {
        const double h = l.x[i] - l.x[i - 1];
        const double Mmid = StaticMoment(p, (l.x[i - 1] + l.x[i]) / 2);
        const double M1 = StaticMoment(p, l.x[i]);
        slope[i] = slope[i - 1] + h * (M0 + 4 * Mmid + M1) / 6;
        l.y[i] = l.y[i - 1] + h * (slope[i - 1] + slope[i]) / 2 + h * h * (M0 - M1) / 12;
        M0 = M1;
    }
    return l;
}

// The bending line of every span of a solved beam.
inline std::vector<BendingLine> BeamLines(const std::vector<TProlet>& spans, int steps = 4000) {
    const std::size_t n = spans.size();
    std::vector<BendingLine> lines(n);
    std::vector<double> leftSlope(n, 0.0), rightSlope(n, 0.0), endSlope(n, 0.0);
    std::vector<double> slope;
    for (std::size_t i = 0; i < n; ++i) {
        lines[i] = IntegrateFromLeft(spans[i], steps, slope);
        endSlope[i] = slope.back();
        const auto k = spans[i].kind;
        if (k == skFixedFree || k == skFreeFixed)
            continue;
        BendingLine& l = lines[i];
        const double YL = l.y.back(), L = spans[i].L;
        for (std::size_t j = 0; j < l.x.size(); ++j)
            l.y[j] -= YL * l.x[j] / L;
        leftSlope[i] = -YL / L;
        rightSlope[i] = endSlope[i] - YL / L;
    }
    for (std::size_t i = 0; i < n; ++i) {
        BendingLine& l = lines[i];
        if (spans[i].kind == skFixedFree) { // restrained at the left
            const double theta = i == 0 ? 0.0 : rightSlope[i - 1];
            for (std::size_t j = 0; j < l.x.size(); ++j)
                l.y[j] += theta * l.x[j];
        } else if (spans[i].kind == skFreeFixed) { // restrained at the right
            const double theta = i + 1 == n ? 0.0 : leftSlope[i + 1];
            const double alpha = theta - endSlope[i];
            const double beta = -l.y.back() - alpha * spans[i].L;
            for (std::size_t j = 0; j < l.x.size(); ++j)
                l.y[j] += alpha * l.x[j] + beta;
        }
    }
    return lines;
}

// Largest |EJ*y| over every node of every span.
inline double LargestDeflection(const std::vector<BendingLine>& lines) {
    double m = 0;
    for (const BendingLine& l : lines)
        for (double y : l.y)
            m = std::max(m, std::fabs(y));
    return m;
}

// EJ*y at x, interpolated between the nodes.
inline double DeflectionAt(const BendingLine& l, double x) {
    auto it = std::lower_bound(l.x.begin(), l.x.end(), x);
    if (it == l.x.begin())
        return l.y.front();
    if (it == l.x.end())
        return l.y.back();
    const std::size_t j = std::size_t(it - l.x.begin());
    const double t = (x - l.x[j - 1]) / (l.x[j] - l.x[j - 1]);
    return l.y[j - 1] + t * (l.y[j] - l.y[j - 1]);
}

// The most positive and the most negative moment of a solved beam from the statics of its
// spans at a fine step and at every load edge (both 0 when no moment has that sign), kg*m.
struct MomentRange {
    double positive = 0, negative = 0;
};
inline MomentRange StaticMomentRange(const std::vector<TProlet>& spans, int steps = 4000) {
    MomentRange r;
    for (const TProlet& p : spans)
        for (double x : LineNodes(p, steps)) {
            const double M = StaticMoment(p, x);
            r.positive = std::max(r.positive, M);
            r.negative = std::min(r.negative, M);
        }
    return r;
}

} // namespace plankora::testing
