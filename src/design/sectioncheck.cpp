#include "sectioncheck.h"

#include "numtext.h"
#include "selfweight.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace plankora {

namespace {

bool allFinite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

Result<SectionCheck> CheckSection(const DesignValues& v, const Result<BendingExtreme>& bending,
                                  float MaxM, float MaxQ, float b, float h) {
    SectionCheck c;
    c.b = b;
    c.h = h;
    c.MaxM = MaxM;
    c.MaxQ = MaxQ;
    const double bd = b, hd = h;
    c.W = static_cast<float>(bd * hd * hd / 6);
    c.I = static_cast<float>(bd * hd * hd * hd / 12);
    c.S = static_cast<float>(bd * hd * hd / 8);
    c.mB = HeightFactor(h);
    Resistances r = SectionResistances(v, c.mB);
    c.R = r.R;
    c.Rsh = r.Rsh;

    auto deflection = DeflectionFor(bending, v.E, c.I);
    if (!deflection)
        return deflection.error();
    c.deflection = *deflection;
    c.f = DesignDeflection(c.deflection.f, v.kYf);
    c.fLimit = v.fLimit;

    // 1 MPa is taken as 10 kg/cm2: the factors 0.1 and 10 turn MPa into kg-based units.
    c.Mcap = static_cast<float>(static_cast<double>(c.W) * c.R * 0.1);
    c.Qcap = static_cast<float>(static_cast<double>(c.Rsh) * 10 * c.I * b / c.S);
    // 158.2 = 140 kf with kf = 1.13, the moment diagram of a uniformly loaded simple span.
    c.Lp = v.Lp;
    c.fi = static_cast<float>(158.2 * bd * bd / (static_cast<double>(v.Lp) * 100 * hd));
    c.sigma =
        static_cast<float>(static_cast<double>(MaxM) * 10 / (static_cast<double>(c.fi) * c.W));
    // density 420 kg/m3
    c.mass = static_cast<float>(bd * hd * v.Ltotal * 0.0001 * 420);

    if (!allFinite({c.W, c.I, c.S, c.R, c.Rsh, c.f, c.Mcap, c.Qcap, c.fi, c.sigma, c.mass}) ||
        !(c.fi > 0))
        return Error{ErrorKind::range, kOutOfRangeMessage};

    JudgeSection(c);
    return c;
}

Result<BearingCheck> CheckBearing(const DesignValues& v, float b, float Rcm90,
                                  const std::vector<SupportReaction>& reactions) {
    BearingCheck out;
    out.Rcm90 = Rcm90;
    const double Rcm = static_cast<double>(Rcm90) * v.mV * v.mT * v.mD1 * v.mA / v.Yh; // MPa
    out.Rcm = static_cast<float>(Rcm);
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        // kg / (cm * 10 kg/cm2) gives cm, times 10 for mm; the last part of a millimetre
        // counts, a rounding error of the division does not
        const double l = std::fabs(static_cast<double>(reactions[i].R)) / (b * Rcm);
        const float whole = static_cast<float>(std::ceil(l - 1e-6));
        if (!allFinite({reactions[i].R, whole}))
            return Error{ErrorKind::range, kOutOfRangeMessage};
        out.supports.push_back({static_cast<int>(i + 1), reactions[i].R, std::max(whole, 0.0f)});
    }
    if (!allFinite({out.Rcm}) || !(out.Rcm > 0))
        return Error{ErrorKind::range, kOutOfRangeMessage};
    return out;
}

void JudgeSection(SectionCheck& c) {
    c.bendingOk = !(c.MaxM > c.Mcap);
    c.shearOk = !(c.MaxQ > c.Qcap);
    c.deflectionOk = !(c.f > c.fLimit);
    c.stabilityOk = !(c.sigma > c.R);
    c.stabilityEnsured = !(c.sigma >= c.R);
}

std::optional<Error> ReadLoadFactorAndStep(const DesignPageInput& in, DesignRead& read) {
    auto kYf = parseFloat(in.loadFactor, in.decimalSeparator);
    if (!kYf)
        return kYf.error();
    // the deflection is scaled by it: a factor of 0 or less would pass any section
    if (!(*kYf > 0))
        return Error{ErrorKind::input,
                     "Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС должен быть больше нуля.",
                     InputField::loadFactor};
    read.values.kYf = *kYf;
    auto Lp = parseFloat(read.restraintStepText, in.decimalSeparator);
    if (!Lp)
        return Lp.error();
    // fi divides by the restraint step
    if (!(*Lp > 0))
        return Error{ErrorKind::input, "Шаг раскрепления из плоскости должен быть больше нуля.",
                     InputField::restraintStep};
    read.values.Lp = *Lp;
    return std::nullopt;
}

std::optional<Error> ReadRunInputs(const DesignPageInput& in, const std::vector<TProlet>& prolets,
                                   bool simplified, SectionInput section, DesignRead& read) {
    read = ReadDesignValues(in, prolets, simplified, section == SectionInput::read);
    if (read.failure)
        return read.failure;
    // the same for every section of a selection: read once per run
    return ReadLoadFactorAndStep(in, read);
}

namespace {

// Rсм.90 of the page: nothing for an empty field, an error for a text that is not a number
// or a value of 0 or less.
Result<std::optional<float>> readBearingResistance(const DesignPageInput& in) {
    if (in.bearingResistance.empty())
        return std::optional<float>{};
    auto value = parseFloat(in.bearingResistance, in.decimalSeparator);
    if (!value)
        return Error{ErrorKind::input, value.error().message, InputField::bearing};
    if (!(*value > 0))
        return Error{ErrorKind::input,
                     "Расчетное сопротивление смятию поперек волокон Rсм.90 должно быть больше "
                     "нуля.",
                     InputField::bearing};
    return std::optional<float>{*value};
}

} // namespace

namespace {

// The spans of a run with the beam's own weight, when the page asks for it, and the design
// values and forces read again over them; `q` gets the weight, kg/m, 0 when off.
std::optional<Error> addSelfWeight(const DesignPageInput& in, bool simplified, double cosAlpha,
                                   SectionInput section, float b, float h,
                                   std::vector<TProlet>& prolets, DesignRead& read, float& q) {
    q = 0;
    if (!in.selfWeight)
        return std::nullopt;
    q = static_cast<float>(SelfWeightLoad(b, h) * cosAlpha);
    if (Status solved = AddSelfWeight(prolets, q, simplified); !solved)
        return solved.error();
    return ReadRunInputs(in, prolets, simplified, section, read);
}

std::optional<Error> checkBearing(const std::optional<float>& Rcm90,
                                  const std::vector<TProlet>& prolets,
                                  const SchemeSupports& supports, CheckOutcome& out) {
    if (!Rcm90 || supports.nodeKinds.empty())
        return std::nullopt;
    auto bearing = CheckBearing(out.read.values, out.read.b, *Rcm90,
                                SupportReactions(prolets, supports.nodeKinds));
    if (!bearing)
        return bearing.error();
    if (!bearing->supports.empty())
        out.bearing = *bearing;
    return std::nullopt;
}

// The four checks and the bending line of the section, both from one sampled line: the
// check's f and the line's largest value are the same number.
std::optional<Error> checkWithLine(const std::vector<TProlet>& prolets, CheckOutcome& out) {
    const Result<StiffnessLine> sampled = SampleBendingLine(prolets);
    const Result<BendingExtreme> extreme = sampled ? Result<BendingExtreme>(sampled->extreme)
                                                   : Result<BendingExtreme>(sampled.error());
    const DesignValues& v = out.read.values;
    auto check = CheckSection(v, extreme, out.read.MaxM, out.read.MaxQ, out.read.b, out.read.h);
    if (!check)
        return check.error();
    out.check = *check;
    auto line = DeflectionLineFor(prolets, sampled, v.E, out.check.I, v.kYf);
    if (!line)
        return line.error();
    out.line = std::move(*line);
    return std::nullopt;
}

} // namespace

CheckOutcome RunCheck(const DesignPageInput& in, const std::vector<TProlet>& userSpans,
                      bool simplified, const SchemeSupports& supports) {
    CheckOutcome out;
    out.failure = ReadRunInputs(in, userSpans, simplified, SectionInput::read, out.read);
    if (out.failure)
        return out;
    auto Rcm90 = readBearingResistance(in);
    if (!Rcm90) {
        out.failure = Rcm90.error();
        return out;
    }
    std::vector<TProlet> prolets = userSpans;
    out.failure = addSelfWeight(in, simplified, supports.cosAlpha, SectionInput::read, out.read.b,
                                out.read.h, prolets, out.read, out.selfWeight);
    if (out.failure)
        return out;
    out.failure = checkWithLine(prolets, out);
    if (out.failure)
        return out;
    out.failure = checkBearing(*Rcm90, prolets, supports, out);
    if (out.failure)
        return out;
    const CheckExtras extras{out.bearing ? &*out.bearing : nullptr, out.selfWeight};
    out.shortText = ShortResultsText(out.read.values, out.check, in.decimalSeparator, extras);
    out.longText =
        LongResultsText(in, out.read.restraintStepText, out.read.values, out.check, extras);
    return out;
}

} // namespace plankora
