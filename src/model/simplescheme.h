#pragma once
/// \file simplescheme.h
/// The nine ready-made schemes of an inclined roof beam: their solution from the texts of
/// the simplified page, the coupling of the height difference and the angle, and the
/// beam's inclined length.

#include "beam.h"
#include "reactions.h"
#include "result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plankora {

/// The five length fields of the simplified page, left to right along the beam.
enum SimpleLength : int {
    slConsoleLeft = 0, ///< "Консоль А", m
    slProlet1 = 1,     ///< "Пролет L1", m
    slProlet2 = 2,     ///< "Пролет L2", m
    slProlet3 = 3,     ///< "Пролет L3", m
    slConsoleRight = 4 ///< "Консоль В", m
};

/// Number of ready-made schemes; they are numbered 1..kSimpleSchemeCount.
inline constexpr int kSimpleSchemeCount = 9;

/// The simplified page exactly as the user sees it: the chosen scheme, the five length
/// fields with their enabled states, the remaining texts and the fixed value.
struct SimplePageTexts {
    /// 1 one span, 2 with left cantilever, 3 with both cantilevers; 4..6 the same with two
    /// spans, 7..9 with three.
    int scheme = 1;
    std::array<std::string, 5> lengths; ///< A, L1, L2, L3, B as typed, m
    std::array<bool, 5> enabled = {false, true, false, false, false}; ///< of the same fields
    std::string height;      ///< H, height difference of the outer supports, m
    std::string angle;       ///< inclination, degrees
    bool heightFixed = true; ///< H is fixed and the angle follows it; else the reverse
    std::string load = "1";  ///< q, kg per m2 of horizontal projection
    std::string beamStep;    ///< b, spacing of the beams, m
    char decimalSeparator = ',';

    bool operator==(const SimplePageTexts&) const = default;
};

/// How a run of the simplified solver ended. The page writes every run's lists, maxima and
/// labels, so only Solved leaves numbers behind; the command line tells the first two apart
/// (see result.h for why this is no Error).
enum class SimpleOutcome {
    Cleared,   ///< a required field is empty: no scheme yet, both labels empty
    Abandoned, ///< a text is not a number or the arithmetic failed: no scheme, labels empty
    Refused,   ///< the angle is out of range or a member would be longer than the solver takes:
               ///< labM says which, labQ empty
    Solved,    ///< lists, maxima and labels are the new solution
};

/// Result of SolveSimpleScheme. Lists and maxima are empty and zero, the labels empty, unless
/// Solved; labM of a Refused run is kAngleRangeText or kSimpleTooLongText.
struct SimpleSolution {
    SimpleOutcome outcome = SimpleOutcome::Abandoned;
    std::vector<TProlet> prolets;        ///< one per member, left to right
    std::vector<std::int32_t> nodeKinds; ///< one more than members
    float MaxM = 0;                      ///< kg*m, largest |moment| over the sample points
    float MaxQ = 0;                      ///< kg, largest |shear| on both sides of them
    std::string labM;
    std::string labQ;
    /// Every support's reaction across the beam axis (kg, against the load positive), left
    /// to right, as the members give it.
    std::vector<SupportReaction> reactions;
    /// The vertical equivalent of each of `reactions`: R / cos(alpha), kg.
    std::vector<float> verticalReactions;
    float cosAlpha = 1; ///< of the inclination the members were solved at
};

/// The text labM shows when a member would be longer than the solver takes.
inline const char* const kSimpleTooLongText =
    "Расчет невозможен: длина элемента балки больше 1000 м.";

/// The refusal of an angle below 0 or above 90 degrees (a negative length along the beam
/// otherwise); at 90 degrees itself the beam is too steep for a length.
inline const char* const kAngleRangeText = "Угол наклона должен быть от 0 до 90 градусов.";

/// An input error with kAngleRangeText when the angle reads as a number below 0 or above 90
/// degrees; Done otherwise (an empty or non-numeric angle is judged where it is used).
Status CheckSimpleAngle(const SimplePageTexts& page);

/// The caption of the beam-length label without a value.
inline const char* const kBeamLengthCaption = "Длина балки:";

/// The beam-length label when the angle is so close to 90 degrees that the length has
/// no plain number text.
inline const char* const kBeamTooSteepText = "Длина балки: угол наклона слишком велик.";

/// Node kinds of a scheme (1..9), left to right; empty for any other number.
std::vector<std::int32_t> SimpleNodeKinds(int scheme);

/// Span kinds and the length field of each member of a scheme (1..9), left to right.
struct SimpleMember {
    std::int32_t kind;
    SimpleLength field;
};
std::vector<SimpleMember> SimpleMembers(int scheme);

/// Enabled states that choosing a scheme gives to the five length fields (L1 always on).
std::array<bool, 5> SimpleEnabledFields(int scheme);

/// Number of spans between the outer supports (1, 2 or 3) of a scheme; 0 if no scheme.
int SimpleSpanCount(int scheme);

/// Builds the members of the chosen scheme from the page, loads each over its whole
/// inclined length with the load across the axis, solves them with the span solution and
/// finds the largest moment and shear.
SimpleSolution SolveSimpleScheme(const SimplePageTexts& page);

/// The angle that follows from H and the base (the spans between the outer supports),
/// written with 1 decimal; nothing when a text is not a number or the base is 0.
std::optional<std::string> AngleFromHeight(const SimplePageTexts& page);

/// The height difference that follows from the angle and the base, written with 3
/// decimals; nothing when a text is not a number; an empty text when the angle is so
/// close to 90 degrees that the height has no plain number text, or out of range.
std::optional<std::string> HeightFromAngle(const SimplePageTexts& page);

/// The caption of the beam-length label: the inclined length of every enabled member,
/// cantilevers included, with 3 decimals; the bare caption when a text is not a number;
/// kBeamTooSteepText when the angle is so close to 90 degrees that the length has no
/// plain number text; kAngleRangeText alone for an angle out of range.
std::string ShowBeamLength(const SimplePageTexts& page);

} // namespace plankora
