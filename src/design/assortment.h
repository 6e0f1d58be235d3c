#pragma once
/// \file assortment.h
/// The product's sections: the table over which the selection runs, the height lists the
/// design page offers for each width, and the outcome class of a checked section.

#include <array>
#include <string>
#include <vector>

namespace plankora {

/// One section of the assortment with the outcome of its four checks.
struct TSech {
    float width = 0;  ///< mm
    float height = 0; ///< mm
    bool bendingOk = false;
    bool shearOk = false;
    bool stabilityOk = false;
    bool deflectionOk = false;
};

inline constexpr std::array<float, 12> AssortmentWidths = {21, 27, 30, 33, 36, 39,
                                                           45, 51, 63, 75, 90, 100};
inline constexpr std::array<float, 19> AssortmentHeights = {
    120, 150, 160, 200, 220, 240, 260, 300, 360, 400, 420, 450, 500, 600, 700, 800, 850, 900, 1250};
/// Width i is made in the first AssortmentCounts[i] heights.
inline constexpr std::array<int, 12> AssortmentCounts = {7,  8,  9,  10, 12, 13,
                                                         14, 19, 19, 19, 19, 19};

/// Twelve rows of sections, one per width, heights ascending.
using Assortment = std::array<std::vector<TSech>, 12>;

/// The assortment with every flag false.
Assortment BuildAssortment();

/// Items of the width list ("21" ... "100").
std::vector<std::string> WidthItems();

/// Items of the height list for the width at list position `widthPosition` (none for -1).
std::vector<std::string> HeightItems(int widthPosition);

/// The height list before the width is first changed.
std::vector<std::string> InitialHeightItems();

/// Outcome class of a checked section; `notMade` is the class of an empty cell.
enum class SectionClass { passes, failsDeflectionOrStability, failsStrength, notMade };
SectionClass ClassOf(const TSech& section);

/// Legend text of a class.
const char* LegendText(SectionClass c);

} // namespace plankora
