#include "simplescheme.h"

#include "maxima.h"
#include "numtext.h"
#include "spansolution.h"

#include <cmath>
#include <numbers>

namespace plankora {

namespace {

constexpr long double kPi = std::numbers::pi;    // the double value of pi
constexpr long double kDegToRad = 1.0L / 180.0L; // degrees to half-turns
constexpr long double kRadToDeg = 1.0L / std::numbers::pi_v<long double>;

bool validScheme(int scheme) {
    return scheme >= 1 && scheme <= kSimpleSchemeCount;
}

// Column of the scheme grid: 0 no cantilever, 1 left cantilever, 2 both cantilevers.
int cantileverColumn(int scheme) {
    return (scheme - 1) % 3;
}

std::optional<float> readFloat(const std::string& text, char sep) {
    auto v = parseFloat(text, sep);
    if (!v)
        return std::nullopt;
    return *v;
}

// Sum of the spans between the outer supports (the base of the inclination), m, summed
// in extended precision; nothing when one of them is not a number.
std::optional<long double> readBase(const SimplePageTexts& page) {
    int spans = SimpleSpanCount(page.scheme);
    if (spans == 0)
        return std::nullopt;
    long double base = 0;
    for (int i = 0; i < spans; ++i) {
        auto index = static_cast<std::size_t>(slProlet1) + static_cast<std::size_t>(i);
        auto v = readFloat(page.lengths[index], page.decimalSeparator);
        if (!v)
            return std::nullopt;
        base += *v;
    }
    return base;
}

// A fixed-notation text that needed no exponent: the integer part has 7 digits at most.
bool fitsPlainText(const std::string& text) {
    return text.find('E') == std::string::npos;
}

SimpleSolution cleared() {
    SimpleSolution s;
    s.outcome = SimpleOutcome::Cleared;
    return s;
}

SimpleSolution abandoned() {
    return SimpleSolution{};
}

SimpleSolution refused(const char* why) {
    SimpleSolution s;
    s.outcome = SimpleOutcome::Refused;
    s.labM = why;
    return s;
}

// Degrees from 0 to 90: a steeper or a negative angle turns the beam's lengths negative.
bool angleInRange(float alpha) {
    return alpha >= 0.0f && alpha <= 90.0f;
}

} // namespace

std::vector<std::int32_t> SimpleNodeKinds(int scheme) {
    if (!validScheme(scheme))
        return {};
    int spans = SimpleSpanCount(scheme);
    int column = cantileverColumn(scheme);
    std::vector<std::int32_t> kinds;
    kinds.push_back(column == 0 ? nkHinge : nkFree);
    if (column >= 1)
        kinds.push_back(nkInner); // support at the root of the left cantilever
    for (int i = 1; i < spans; ++i)
        kinds.push_back(nkInner);
    if (column == 2) {
        kinds.push_back(nkInner); // support at the root of the right cantilever
        kinds.push_back(nkFree);
    } else {
        kinds.push_back(nkHinge);
    }
    return kinds;
}

std::vector<SimpleMember> SimpleMembers(int scheme) {
    std::vector<std::int32_t> nodes = SimpleNodeKinds(scheme);
    std::vector<SimpleMember> members;
    if (nodes.empty())
        return members;
    bool left = cantileverColumn(scheme) >= 1;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        SimpleLength field;
        if (left && i == 0)
            field = slConsoleLeft;
        else if (nodes[i + 1] == nkFree)
            field = slConsoleRight;
        else
            field = static_cast<SimpleLength>(slProlet1 + static_cast<int>(i) - (left ? 1 : 0));
        members.push_back({SpanKindOf(nodes[i], nodes[i + 1]), field});
    }
    return members;
}

std::array<bool, 5> SimpleEnabledFields(int scheme) {
    std::array<bool, 5> on = {false, true, false, false, false};
    if (!validScheme(scheme))
        return on;
    int spans = SimpleSpanCount(scheme);
    int column = cantileverColumn(scheme);
    on[slConsoleLeft] = column >= 1;
    on[slProlet2] = spans >= 2;
    on[slProlet3] = spans >= 3;
    on[slConsoleRight] = column == 2;
    return on;
}

int SimpleSpanCount(int scheme) {
    return validScheme(scheme) ? (scheme - 1) / 3 + 1 : 0;
}

namespace {

// True when a field the run needs is empty: an enabled length, the angle, the load or the
// spacing.
bool requiredFieldEmpty(const SimplePageTexts& page) {
    for (std::size_t i = 0; i < page.lengths.size(); ++i) {
        if (page.enabled[i] && page.lengths[i].empty())
            return true;
    }
    return page.angle.empty() || page.load.empty() || page.beamStep.empty();
}

// cos(alpha) and cos^2(alpha), the square taken before rounding.
struct Inclination {
    float c = 0;
    float c2 = 0;
};

Inclination inclination(float alpha) {
    const double arg = static_cast<double>(kPi * alpha * kDegToRad);
    const long double cosine = std::cos(static_cast<long double>(arg));
    return {static_cast<float>(cosine), static_cast<float>(cosine * cosine)};
}

// The inclined length of every member of the scheme, m; every member reads the field of its
// scheme, whatever that field's enabled state. Nothing when a text is not a number.
std::optional<std::vector<long double>> inclinedLengths(const SimplePageTexts& page, float c) {
    std::vector<long double> lengths;
    for (const SimpleMember& m : SimpleMembers(page.scheme)) {
        auto projection =
            readFloat(page.lengths[static_cast<std::size_t>(m.field)], page.decimalSeparator);
        if (!projection)
            return std::nullopt;
        const long double L = static_cast<long double>(*projection) / c;
        if (std::isnan(L))
            return std::nullopt;
        lengths.push_back(L);
    }
    return lengths;
}

// The members of the scheme, each loaded over its whole inclined length by qn.
std::vector<TProlet> loadedMembers(int scheme, const std::vector<long double>& lengths, float qn) {
    const std::vector<SimpleMember> members = SimpleMembers(scheme);
    std::vector<TProlet> prolets;
    for (std::size_t i = 0; i < members.size(); ++i) {
        TProlet p;
        p.kind = members[i].kind;
        p.L = static_cast<float>(lengths[i]);
        p.loadsQ.push_back(TLL{qn, 0.0f, p.L});
        prolets.push_back(std::move(p));
    }
    return prolets;
}

} // namespace

SimpleSolution SolveSimpleScheme(const SimplePageTexts& page) {
    if (requiredFieldEmpty(page))
        return cleared();
    if (!validScheme(page.scheme))
        return abandoned();
    const char sep = page.decimalSeparator;
    auto alpha = readFloat(page.angle, sep);
    auto q = readFloat(page.load, sep);
    auto b = readFloat(page.beamStep, sep);
    if (!alpha || !q || !b)
        return abandoned();
    if (!angleInRange(*alpha))
        return refused(kAngleRangeText);
    const Inclination incl = inclination(*alpha);
    const auto lengths = inclinedLengths(page, incl.c);
    if (!lengths)
        return abandoned();
    // Sampling every 0.1 m must stay bounded: a member longer than the solver takes (an
    // angle at or near 90 degrees makes any member so) is refused with a clear word.
    for (long double L : *lengths) {
        if (!(std::fabs(L) <= static_cast<long double>(kMaxSpanLength)))
            return refused(kSimpleTooLongText);
    }
    // kg/m across the axis per metre of the beam: q*b per metre of projection, times
    // cos(alpha) per metre of the beam, times cos(alpha) for the component across it.
    const float qn = static_cast<float>(static_cast<long double>(*b) * *q * incl.c2);
    if (!std::isfinite(qn))
        return abandoned();

    SimpleSolution s;
    s.nodeKinds = SimpleNodeKinds(page.scheme);
    s.prolets = loadedMembers(page.scheme, *lengths, qn);
    if (!SolveSpans(s.prolets))
        return abandoned();
    // The moment over the sample points alone; the shear on both sides of every point.
    const Maxima largest = LargestForces(s.prolets, MomentMaxima::samples);
    if (!std::isfinite(largest.M) || !std::isfinite(largest.Q))
        return abandoned();
    s.outcome = SimpleOutcome::Solved;
    s.MaxM = largest.M;
    s.MaxQ = largest.Q;
    s.labM = "Максимальный момент = " + formatFixed(largest.M, 0, sep) + " кг*м.";
    s.labQ = "Максимальная поперечная сила = " + formatFixed(largest.Q, 0, sep) + " кг.";
    s.reactions = SupportReactions(s.prolets, s.nodeKinds);
    s.cosAlpha = incl.c;
    for (const SupportReaction& r : s.reactions) {
        const float vertical = static_cast<float>(static_cast<double>(r.R) / incl.c);
        if (!std::isfinite(vertical))
            return abandoned();
        s.verticalReactions.push_back(vertical);
    }
    return s;
}

Status CheckSimpleAngle(const SimplePageTexts& page) {
    auto alpha = readFloat(page.angle, page.decimalSeparator);
    if (alpha && !angleInRange(*alpha))
        return Error{ErrorKind::input, kAngleRangeText};
    return Done{};
}

std::optional<std::string> AngleFromHeight(const SimplePageTexts& page) {
    auto base = readBase(page);
    auto H = readFloat(page.height, page.decimalSeparator);
    if (!base || !H || *base == 0)
        return std::nullopt;
    const double ratio = static_cast<double>(*H / *base);
    const float alpha = static_cast<float>(std::atan(static_cast<long double>(ratio)) * 180.0L *
                                           kRadToDeg); // degrees
    return formatFixed(alpha, 1, page.decimalSeparator);
}

std::optional<std::string> HeightFromAngle(const SimplePageTexts& page) {
    auto base = readBase(page);
    auto alpha = readFloat(page.angle, page.decimalSeparator);
    if (!base || !alpha)
        return std::nullopt;
    if (!angleInRange(*alpha))
        return std::string(); // no height follows from such an angle
    const double arg = static_cast<double>(*alpha * kPi * kDegToRad);
    const float H = static_cast<float>(std::tan(static_cast<long double>(arg)) * *base); // m
    // At or near 90 degrees the height has no plain text: the field is left empty rather
    // than given an exponent text that cannot be typed there and would go into a file.
    if (!std::isfinite(H))
        return std::string();
    std::string text = formatFixed(H, 3, page.decimalSeparator);
    if (!fitsPlainText(text))
        return std::string();
    return text;
}

std::string ShowBeamLength(const SimplePageTexts& page) {
    const char sep = page.decimalSeparator;
    // A, B, L1, L2, L3 of the enabled fields, m; a disabled field counts 0.
    long double part[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < page.lengths.size(); ++i) {
        if (!page.enabled[i])
            continue;
        auto v = readFloat(page.lengths[i], sep);
        if (!v)
            return kBeamLengthCaption;
        part[i] = *v;
    }
    auto alpha = readFloat(page.angle, sep);
    if (!alpha)
        return kBeamLengthCaption;
    if (!angleInRange(*alpha))
        return kAngleRangeText;
    const float sum = static_cast<float>(part[slConsoleLeft] + part[slConsoleRight] +
                                         part[slProlet1] + part[slProlet2] + part[slProlet3]);
    const double arg = static_cast<double>(*alpha * kPi * kDegToRad);
    const float length = static_cast<float>(sum / std::cos(static_cast<long double>(arg)));
    if (!std::isfinite(length))
        return kBeamTooSteepText;
    std::string text = formatFixed(length, 3, sep);
    if (!fitsPlainText(text))
        return kBeamTooSteepText;
    return std::string(kBeamLengthCaption) + " " + text + " м.";
}

} // namespace plankora
