#include "designvalues.h"

#include "generalscheme.h"
#include "maxima.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plankora {

namespace {

// Base values of the three grades: bending resistance and modulus, MPa.
struct Grade {
    float R0;
    float E0;
};
constexpr std::array<Grade, 3> kGrades = {
    {{26.8f, 14000.0f}, {19.6f, 10600.0f}, {23.7f, 12700.0f}}};
constexpr float kShearResistance = 2.6f; // MPa, every grade

constexpr std::array<float, 3> kServiceFactors = {1.0f, 0.9f, 0.85f};
constexpr std::array<float, 3> kResponsibilityFactors = {1.05f, 1.0f, 0.9f};

Error inputError(std::string text, InputField field = InputField::none) {
    return {ErrorKind::input, std::move(text), field};
}

// True when the section modulus, moment of inertia and static moment of a section b x h
// (cm) all stay within the range of a stored number.
bool sectionInRange(double b, double h) {
    const double largest = std::max({b * h * h / 6, b * h * h * h / 12, b * h * h / 8});
    return largest <= std::numeric_limits<float>::max();
}

template <typename T> T pick(const std::array<T, 3>& table, int index) {
    return table[static_cast<std::size_t>(index < 0 ? 0 : index > 2 ? 2 : index)];
}

} // namespace

DesignPageInput DefaultDesignPageInput(char sep) {
    DesignPageInput in;
    in.decimalSeparator = sep;
    in.veneer = formatGeneral(3.2, 15, sep);
    in.loadFactor = formatGeneral(0.9, 15, sep);
    in.bearingResistance = formatFixed(3.0, 1, sep);
    return in;
}

namespace {

// The design forces of the chosen list; a list without a load stops the run.
std::optional<Error> readDesignForces(const std::vector<TProlet>& prolets, bool simplified,
                                      DesignRead& out) {
    if (prolets.empty())
        return inputError("Задайте расчетную схему.");
    // a mechanism carries no load: its zero moment is no missing load
    if (!simplified && IsGeometricallyChangeable(prolets))
        return inputError(kMechanismMessage);
    const Maxima forces =
        LargestForces(prolets, simplified ? MomentMaxima::samples : MomentMaxima::running);
    out.MaxM = forces.M;
    out.MaxQ = forces.Q;
    out.forcesComputed = true;
    if (std::fabs(out.MaxM) < 0.001f)
        return inputError("Максимальный момент по расчетной схеме равен нулю. Вероятно к "
                          "балке не приложена нагрузка.");
    if (std::fabs(out.MaxQ) < 0.001f)
        return inputError("Максимальная поперечная сила по расчетной схеме равна нулю. "
                          "Вероятно к балке не приложена нагрузка.");
    return std::nullopt;
}

// The fields every run needs, in the order the page asks for them.
std::optional<Error> emptyRequiredField(const DesignPageInput& in, bool withSection) {
    if (withSection && in.width.empty())
        return inputError("Укажите ширину сечения.", InputField::width);
    if (withSection && in.height.empty())
        return inputError("Укажите высоту сечения.", InputField::height);
    if (in.veneer.empty())
        return inputError("Укажите толщину шпона.", InputField::veneer);
    if (in.loadFactor.empty())
        return inputError("Укажите коэффициент перевода нагрузок из 1 ГПС во 2 ГПС.",
                          InputField::loadFactor);
    return std::nullopt;
}

// Lengths: the longest span governs the deflection limit and the default restraint step.
void readBeamLengths(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                     DesignRead& out) {
    DesignValues& v = out.values;
    double total = 0;
    for (const TProlet& p : prolets) {
        if (p.L > v.Lmax)
            v.Lmax = p.L;
        total += p.L;
    }
    v.Ltotal = static_cast<float>(total);
    if (in.restraintStep.empty()) {
        out.restraintStepText = formatGeneral(v.Lmax, 4, in.decimalSeparator);
        out.filledRestraintStep = out.restraintStepText;
        v.LpFromLongestSpan = true;
    }
}

// Width and height in cm. A section without width or height has no capacity and would
// divide by zero further on; one too large has no stored moment of inertia.
std::optional<Error> readSection(const DesignPageInput& in, DesignRead& out) {
    auto b = parseFloat(in.width, in.decimalSeparator);
    if (!b)
        return b.error();
    if (!(*b > 0))
        return inputError("Ширина сечения должна быть больше нуля.", InputField::width);
    auto h = parseFloat(in.height, in.decimalSeparator);
    if (!h)
        return h.error();
    if (!(*h > 0))
        return inputError("Высота сечения должна быть больше нуля.", InputField::height);
    out.b = static_cast<float>(*b * 0.1);
    out.h = static_cast<float>(*h * 0.1);
    if (!(out.b > 0) || !(out.h > 0))
        return inputError("Размеры сечения слишком малы для расчета.",
                          out.b > 0 ? InputField::height : InputField::width);
    if (!sectionInRange(out.b, out.h))
        return inputError("Размеры сечения слишком велики для расчета.",
                          out.h >= out.b ? InputField::height : InputField::width);
    return std::nullopt;
}

// The veneer thickness and the base values of the grade and the service class.
std::optional<Error> readMaterial(const DesignPageInput& in, DesignValues& v) {
    auto veneer = parseFloat(in.veneer, in.decimalSeparator);
    if (!veneer)
        return veneer.error();
    v.veneer = *veneer;
    const Grade grade = pick(kGrades, in.grade);
    v.R0 = grade.R0;
    v.Rsh0 = kShearResistance;
    v.E0 = grade.E0;
    v.mV = pick(kServiceFactors, in.serviceClass);
    return std::nullopt;
}

// mт of the temperature band; the middle band reads the typed air temperature.
std::optional<Error> readTemperatureFactor(const DesignPageInput& in, DesignValues& v) {
    if (in.temperatureBand != 1) {
        v.mT = in.temperatureBand == 2 ? 0.8f : 1.0f;
        return std::nullopt;
    }
    if (in.temperature.empty())
        return inputError("Укажите температуру воздуха.", InputField::temperature);
    auto t = parseFloat(in.temperature, in.decimalSeparator);
    if (!t)
        return t.error();
    if (*t < 34.99 || *t > 50.01)
        return inputError("Задайте температуру в диапазоне от 35 до 50 градусов Цельсия.",
                          InputField::temperature);
    v.mT = static_cast<float>(1.0 - (static_cast<double>(*t) - 35.0) * 0.013333333333333334);
    return std::nullopt;
}

// The remaining service factors, the design modulus and the permissible deflection.
void deriveServiceValues(const DesignPageInput& in, DesignValues& v) {
    v.mSl = VeneerFactor(v.veneer);
    v.mD1 = in.longShare1 ? 0.8f : 1.0f;
    v.mD2 = in.longShare2 ? 0.8f : 1.0f;
    v.mA = in.retardant ? 0.9f : 1.0f;
    v.Yh = pick(kResponsibilityFactors, in.responsibility);
    v.E = static_cast<float>(static_cast<double>(v.E0) * v.mV * v.mT * v.mD2);

    int limit = in.deflectionLimit < 0 ? 0 : in.deflectionLimit > 8 ? 8 : in.deflectionLimit;
    v.fLimit = static_cast<float>(static_cast<double>(v.Lmax) * 1000.0 * 1.0 /
                                  kDeflectionLimitDivisors[static_cast<std::size_t>(limit)]);
}

} // namespace

DesignRead ReadDesignValues(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                            bool simplified, bool withSection) {
    DesignRead out;
    out.restraintStepText = in.restraintStep;
    out.failure = readDesignForces(prolets, simplified, out);
    if (!out.failure)
        out.failure = emptyRequiredField(in, withSection);
    if (out.failure)
        return out;
    readBeamLengths(in, prolets, out);
    if (withSection)
        out.failure = readSection(in, out);
    if (!out.failure)
        out.failure = readMaterial(in, out.values);
    if (!out.failure)
        out.failure = readTemperatureFactor(in, out.values);
    if (!out.failure)
        deriveServiceValues(in, out.values);
    return out;
}

float InterpolateLinear(float x, float y1, float y0, float x1, float x0) {
    if (std::fabs(y0) < 0.001f && std::fabs(y1) < 0.001f)
        return 0;
    if (y0 == y1)
        return y0;
    float k = (x1 - x0) / (y1 - y0);
    float d = (x - x0) / k;
    return y0 + d;
}

float HeightFactor(float h) {
    if (h <= 50)
        return 1.0f;
    if (h <= 60)
        return InterpolateLinear(h, 0.96f, 1.0f, 60, 50);
    if (h <= 70)
        return InterpolateLinear(h, 0.93f, 0.96f, 70, 60);
    if (h <= 80)
        return InterpolateLinear(h, 0.9f, 0.93f, 80, 70);
    if (h <= 100)
        return InterpolateLinear(h, 0.85f, 0.9f, 100, 80);
    if (h <= 120)
        return InterpolateLinear(h, 0.8f, 0.85f, 120, 100);
    return 0.8f;
}

float VeneerFactor(float t) {
    if (t <= 19)
        return 1.1f;
    if (t <= 26)
        return InterpolateLinear(t, 1.05f, 1.1f, 26, 19);
    if (t <= 33)
        return InterpolateLinear(t, 1.0f, 1.05f, 33, 26);
    if (t <= 42)
        return InterpolateLinear(t, 0.95f, 1.0f, 42, 33);
    return 0.95f;
}

Resistances SectionResistances(const DesignValues& v, float mB) {
    // The resistances take the first-limit-state share factor, the modulus the second.
    double common = static_cast<double>(v.mV) * v.mT * v.mD1 * v.mA * v.mSl * mB / v.Yh;
    return {static_cast<float>(v.R0 * common), static_cast<float>(v.Rsh0 * common)};
}

} // namespace plankora
