/*
 * Builds the table of sections from the width, height and count arrays, makes the texts of the
 * page's lists and sorts a checked section into an outcome class. BuildAssortment leaves the four
 * check flags false, and ClassOf gives a meaningful class only after a check has set them. The
 * height lists are written out by hand, so a change to the arrays must be carried over to
 * HeightItems.
 */
#include "assortment.h"

namespace plankora {

namespace {

std::string wholeNumber(float v) {
    return std::to_string(static_cast<int>(v));
}

} // namespace

Assortment BuildAssortment() {
    Assortment a;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Row 0 takes the first 7 heights, 120 to 260; row 4 takes 12, up to 450.
        for (int j = 0; j < AssortmentCounts[i]; ++j) {
            TSech s;
            s.width = AssortmentWidths[i];
            s.height = AssortmentHeights[static_cast<std::size_t>(j)];
            a[i].push_back(s);
        }
    }
    return a;
}

std::vector<std::string> WidthItems() {
    std::vector<std::string> items;
    for (float w : AssortmentWidths)
        items.push_back(wholeNumber(w));
    return items;
}

std::vector<std::string> HeightItems(int widthPosition) {
    // Every list starts with the same heights, so a kept list position keeps the height.
    static const char* const kSteps[] = {"300", "360", "400", "420", "450", "500", "600"};
    if (widthPosition < 0 || widthPosition > 11)
        return {};
    std::vector<std::string> items = {"120", "150", "160", "200", "220", "240", "260"};
    // positions 1..6 add 1, 1, 1, 2, 1, 1 heights
    static const int kAdded[] = {0, 1, 2, 3, 5, 6, 7};
    // Position 4 adds 5 steps, 300 to 450, which makes 12 items; positions above 6 use the last
    // entry, 7.
    int upTo = kAdded[widthPosition > 6 ? 6 : widthPosition];
    for (int k = 0; k < upTo; ++k)
        items.push_back(kSteps[k]);
    // the wider widths offer 1250 as well (700 to 900 are left out of the list)
    if (widthPosition >= 7)
        items.push_back("1250");
    return items;
}

std::vector<std::string> InitialHeightItems() {
    return {"200", "225", "260", "300"};
}

SectionClass ClassOf(const TSech& s) {
    // Strength is tested first, so a section that fails both shear and deflection is classed as
    // failsStrength.
    if (!s.bendingOk || !s.shearOk)
        return SectionClass::failsStrength;
    if (!s.stabilityOk || !s.deflectionOk)
        return SectionClass::failsDeflectionOrStability;
    return SectionClass::passes;
}

const char* LegendText(SectionClass c) {
    switch (c) {
    case SectionClass::passes:
        return "сечение проходит по всем проверкам";
    case SectionClass::failsDeflectionOrStability:
        return "сечение не проходит либо по прогибу либо по устойчивости";
    case SectionClass::failsStrength:
        return "сечение не проходит по прочности";
    case SectionClass::notMade:
        break;
    }
    return "такого сечения в сортаменте нет";
}

} // namespace plankora
