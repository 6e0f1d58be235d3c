#pragma once
/// \file designvalues.h
/// The inputs of the design page, their validation, and the design values a run derives
/// from them: design forces, lengths, grade values, service coefficients, design modulus and
/// resistances, permissible deflection.

#include "beam.h"
#include "result.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plankora {

/// Display codes of the three grades, the items of the grade list.
inline const std::array<const char*, 3> kGradeCodes = {"ЛВЛ-1", "ЛВЛ-2", "ЛВЛ-3"};
/// Items of the deflection-limit list and the divisor n of L/n for each.
inline const std::array<const char*, 9> kDeflectionLimitItems = {
    "L/120", "L/150", "L/200", "L/250", "L/300", "L/350", "L/400", "L/500", "L/600"};
inline const std::array<int, 9> kDeflectionLimitDivisors = {120, 150, 200, 250, 300,
                                                            350, 400, 500, 600};
/// Items of the responsibility-class list.
inline const std::array<const char*, 3> kResponsibilityItems = {"1", "2", "3"};

/// Everything the design page holds, exactly as the user sees it: field texts as typed,
/// list positions, check states. The page's start values are these defaults together with
/// the numbers that DefaultDesignPageInput writes; the page, the command line and the tests
/// all start from DefaultDesignPageInput.
struct DesignPageInput {
    int grade = 0;                  ///< position in the grade list, 0..2
    std::string width = "21";       ///< section width b, mm, as typed
    std::string height = "200";     ///< section height h, mm, as typed
    std::string veneer;             ///< veneer thickness, mm
    int deflectionLimit = 2;        ///< position in kDeflectionLimitItems ("L/200")
    std::string loadFactor;         ///< factor from the first to the second limit state
    std::string restraintStep;      ///< Lp, m; empty means the longest span
    int responsibility = 1;         ///< position in kResponsibilityItems ("2")
    int serviceClass = 0;           ///< 0..2 for classes 1..3
    int temperatureBand = 0;        ///< 0 up to 35 C, 1 from 35 to 50 C, 2 over 50 C
    std::string temperature = "40"; ///< t, C; read only in band 1
    bool longShare1 = false;        ///< long-term share over 80 %, first limit state
    bool longShare2 = true;         ///< the same, second limit state
    bool retardant = false;         ///< deep pressure impregnation with fire retardants
    /// Rсм.90, MPa, crushing across the grain at the supports, as typed; empty: no bearing
    /// lengths are computed.
    std::string bearingResistance;
    bool selfWeight = false; ///< the beam's own weight is added to the loads
    char decimalSeparator = ',';

    bool operator==(const DesignPageInput&) const = default;
};

/// The page as it starts: the defaults above, the veneer thickness 3.2 mm and the load
/// factor 0.9 written in general notation with `sep`, Rсм.90 3.0 MPa with one decimal.
DesignPageInput DefaultDesignPageInput(char sep);

/// What one run derives from the page (symbols as the results texts print them).
struct DesignValues {
    float R0 = 0;     ///< R', MPa, bending resistance of the grade
    float Rsh0 = 0;   ///< Rск', MPa, shear resistance
    float E0 = 0;     ///< Е', MPa, modulus of the grade
    float mV = 1;     ///< mв, service class
    float mT = 1;     ///< mт, air temperature
    float mD1 = 1;    ///< mд, long-term share, first limit state
    float mD2 = 1;    ///< mд, long-term share, second limit state
    float mA = 1;     ///< ma, fire retardants
    float Yh = 1;     ///< responsibility class
    float veneer = 0; ///< mm
    float mSl = 1;    ///< mсл, veneer thickness
    float E = 0;      ///< Е, MPa, design modulus E0 mV mT mD2
    float kYf = 0;    ///< load factor to the second limit state (read by the check run)
    float Lp = 0;     ///< m, restraint step (read by the check run)
    bool LpFromLongestSpan = false; ///< Lp was left to the program: the longest span
    float Lmax = 0;                 ///< m, longest span
    float Ltotal = 0;               ///< m, sum of the spans
    float fLimit = 0;               ///< mm, permissible deflection
};

/// The design page's typed inputs, as the `field` of an `input` error: the page moves the
/// focus to the control of the field after its message.
enum class InputField : int {
    none = 0,
    width,         ///< section width b
    height,        ///< section height h
    veneer,        ///< veneer thickness
    loadFactor,    ///< factor from the first to the second limit state
    restraintStep, ///< Lp
    temperature,   ///< t, read only in the middle temperature band
    bearing,       ///< Rсм.90, read when not empty
};

/// The outcome of reading the page. The window keeps `MaxM`/`MaxQ` and the filled-in
/// restraint step even when a later test stops the run.
struct DesignRead {
    bool forcesComputed = false;                    ///< false only for an empty span list
    float MaxM = 0;                                 ///< kg*m, largest |M| of the chosen list
    float MaxQ = 0;                                 ///< kg, largest |Q|
    std::optional<std::string> filledRestraintStep; ///< new text of the Lp field
    std::optional<Error> failure;                   ///< the first input that stopped the run
    DesignValues values;                            ///< meaningful only without failure
    float b = 0, h = 0;                             ///< cm, section of a check run
    std::string restraintStepText;                  ///< the Lp field's text after the run
};

/// Reads and validates the page over the chosen span list (`simplified`: the list comes from
/// the simplified scheme, whose maximum moment is taken from its samples). `withSection`
/// also reads the width and the height (the check run); the selection leaves them alone.
/// The load factor and the restraint step are tested for emptiness but read later.
DesignRead ReadDesignValues(const DesignPageInput& input, const std::vector<TProlet>& prolets,
                            bool simplified, bool withSection);

/// The value at x of the straight line through (x0, y0) and (x1, y1).
float InterpolateLinear(float x, float y1, float y0, float x1, float x0);

/// Height factor mб for a section height h in cm.
float HeightFactor(float h);

/// Veneer-thickness factor mсл for a veneer thickness t in mm.
float VeneerFactor(float t);

/// Design bending and shear resistances (MPa) of a section with height factor mB.
struct Resistances {
    float R = 0;
    float Rsh = 0;
};
Resistances SectionResistances(const DesignValues& v, float mB);

} // namespace plankora
