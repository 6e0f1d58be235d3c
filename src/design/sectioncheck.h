#pragma once
/// \file sectioncheck.h
/// The four checks of one rectangular section: bending, shear, stability of the plane form
/// of bending, deflection; and the check run of the design page.

#include "deflection.h"
#include "designvalues.h"
#include "reactions.h"
#include "result.h"
#include "styledtext.h"

#include <optional>
#include <vector>

namespace plankora {

/// The message of a check whose quantities leave the range of numbers.
inline constexpr const char* kOutOfRangeMessage =
    "Расчет невозможен: исходные данные приводят к значениям вне допустимого диапазона.";

/// Quantities and verdicts of one section under the beam's design forces.
struct SectionCheck {
    float b = 0, h = 0;            ///< cm
    float W = 0;                   ///< cm3, section modulus
    float I = 0;                   ///< cm4, moment of inertia
    float S = 0;                   ///< cm3, first moment of the half section
    float mB = 1;                  ///< height factor
    float R = 0, Rsh = 0;          ///< MPa, design resistances of this section
    float MaxM = 0, MaxQ = 0;      ///< kg*m, kg: the design forces
    Deflection deflection;         ///< under the loads as entered, with its span and x
    float f = 0;                   ///< mm, deflection times the load factor
    float fLimit = 0;              ///< mm
    float Mcap = 0;                ///< kg*m, bending capacity
    float Qcap = 0;                ///< kg, shear capacity
    float Lp = 0;                  ///< m, restraint step used for fi
    float fi = 0;                  ///< buckling coefficient
    float sigma = 0;               ///< MPa, bending stress for the stability check
    float mass = 0;                ///< kg, whole beam
    bool bendingOk = false;        ///< MaxM <= Mcap
    bool shearOk = false;          ///< MaxQ <= Qcap
    bool deflectionOk = false;     ///< f <= fLimit
    bool stabilityOk = false;      ///< sigma <= R
    bool stabilityEnsured = false; ///< sigma < R, the stricter verdict of the long text
};

/// The bearing a support needs so that its reaction does not crush the beam across the grain.
struct SupportBearing {
    int support = 0; ///< 1-based, left to right
    float R = 0;     ///< kg, the reaction (across the axis for a rafter)
    float l = 0;     ///< mm, required bearing length, whole millimetres
};

/// The bearing check of a section: the design resistance and every support's length.
struct BearingCheck {
    float Rcm90 = 0; ///< MPa, as entered
    float Rcm = 0;   ///< MPa, Rсм.90 mв mт mд ma / Yh
    std::vector<SupportBearing> supports;
};

/// The required bearing length of every reaction on a section b cm wide:
/// l >= |R| / (b Rсм.90 mв mт mд ma / Yh), rounded up to whole millimetres (1 MPa taken as
/// 10 kg/cm2, as in the other checks). Fails when a quantity leaves the range of numbers.
Result<BearingCheck> CheckBearing(const DesignValues& values, float b, float Rcm90,
                                  const std::vector<SupportReaction>& reactions);

/// Checks the section b x h (cm) with the run's design values (kYf and Lp filled in), forces,
/// and the largest bending deflection of the span list (which any section scales by its own
/// stiffness). Fails when the deflection cannot be computed or a quantity leaves the range of
/// numbers.
Result<SectionCheck> CheckSection(const DesignValues& values, const Result<BendingExtreme>& bending,
                                  float MaxM, float MaxQ, float b, float h);

/// Sets the five verdicts from the values and capacities: a value equal to its capacity
/// passes; the long text's stability verdict alone needs sigma strictly below R.
void JudgeSection(SectionCheck& check);

/// Reads the load factor and the restraint step (the field's text after the run's default)
/// into `read.values`. A restraint step of 0 or less stops the run with a message.
std::optional<Error> ReadLoadFactorAndStep(const DesignPageInput& input, DesignRead& read);

/// A whole check run: reading the page, the checks, both results texts.
struct CheckOutcome {
    DesignRead read;              ///< forces and the filled restraint step, kept always
    std::optional<Error> failure; ///< set: nothing below is meaningful
    SectionCheck check;
    StyledText shortText;                ///< the results box
    StyledText longText;                 ///< the calculation report's text
    std::optional<BearingCheck> bearing; ///< set when Rсм.90 was given and supports exist
    float selfWeight = 0;                ///< kg/m added to every span, 0 when the option is off
    DeflectionLine line; ///< the section's bending line; its largest value is check.f
};

/// Whether a run reads the section's width and height: a check does, a selection takes every
/// section of the assortment instead.
enum class SectionInput { read, notRead };

/// The reading both runs start with: the design values and forces, then the load factor and
/// the restraint step. Returns the first failure; `read` keeps what was read up to it.
std::optional<Error> ReadRunInputs(const DesignPageInput& input,
                                   const std::vector<TProlet>& prolets, bool simplified,
                                   SectionInput section, DesignRead& read);

/// What a run knows of the checked scheme besides its spans.
struct SchemeSupports {
    std::vector<std::int32_t> nodeKinds; ///< one more than spans; none: no reactions known
    double cosAlpha = 1;                 ///< of a rafter: its own weight acts across the axis
};

/// A check run. With the node kinds of the checked scheme and a Rсм.90 on the page, also the
/// required bearing length at every support, after the four checks in both texts; a Rсм.90
/// that is not empty is read whatever the supports: 0 or less stops the run. With the page's
/// self-weight on, the section's own weight (times cosAlpha) is added to every span first.
CheckOutcome RunCheck(const DesignPageInput& input, const std::vector<TProlet>& prolets,
                      bool simplified, const SchemeSupports& supports = {});

/// What a check adds to the texts besides the four checks.
struct CheckExtras {
    const BearingCheck* bearing = nullptr; ///< one line per support
    float selfWeight = 0;                  ///< kg/m; the line on it when greater than 0
};

/// The short results text of a check; with `extras`, their lines after the four checks.
StyledText ShortResultsText(const DesignValues& values, const SectionCheck& check, char sep,
                            const CheckExtras& extras = {});

/// The long, step-by-step text of a check; `restraintStepText` is the Lp field's text as it
/// stands after the run. With a bearing check, a section on the bearing at the supports after
/// the deflection check; with a self-weight, its line after the input data.
StyledText LongResultsText(const DesignPageInput& input, const std::string& restraintStepText,
                           const DesignValues& values, const SectionCheck& check,
                           const CheckExtras& extras = {});

} // namespace plankora
