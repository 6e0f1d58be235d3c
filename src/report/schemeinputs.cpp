/*
 * Turns the texts of the simplified scheme's page and the solver's solution into the rows of an
 * inputs table and into the lines written beside the scheme picture. Both lists walk
 * SimpleMembers(page.scheme), so only the members of the chosen scheme appear, and each member's
 * field picks its caption, name, letter and typed text by one shared index. Typed values pass
 * through as text; only the solved lengths and the solved load are formatted here from numbers.
 */
#include "schemeinputs.h"

#include "numtext.h"

#include <algorithm>

namespace plankora {

namespace {

// The captions of the five length fields as the page shows them (m), the names of the
// members along the beam, and their letters in the scheme picture.
constexpr const char* kLengthCaptions[5] = {"Консоль А, м", "Пролет L1, м", "Пролет L2, м",
                                            "Пролет L3, м", "Консоль В, м"};
// In the genitive, because addSolved sets them inside a phrase: "Длина пролета L1 по уклону, м".
constexpr const char* kMemberNames[5] = {"консоли А", "пролета L1", "пролета L2", "пролета L3",
                                         "консоли В"};
constexpr const char* kLetters[5] = {"A", "L1", "L2", "L3", "B"};

constexpr const char* kHeightCaption = "Перепад высот по крайним опорам, H, м";
constexpr const char* kAngleCaption = "Угол наклона, град";

// The field's numeric value is its position in the five-entry arrays above and in page.lengths, so
// their order must match the enumeration's. The clamp keeps a value outside 0..4 on an existing
// entry: 7 would read entry 4.
std::size_t index(SimpleLength field) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(field), 0, 4));
}

// Height and angle: the fixed one first, the one that follows it marked as derived.
void addSlope(std::vector<InputRow>& rows, const SimplePageTexts& page) {
    const InputRow height{kHeightCaption, page.height};
    const InputRow angle{kAngleCaption, page.angle};
    if (page.heightFixed) {
        rows.push_back(height);
        rows.push_back({angle.parameter + " (по перепаду высот)", angle.value});
    } else {
        rows.push_back(angle);
        rows.push_back({height.parameter + " (по углу наклона)", height.value});
    }
}

// The members as the solver built them: inclined lengths and the load across the axis.
void addSolved(std::vector<InputRow>& rows, const SimplePageTexts& page,
               const SimpleSolution& solution) {
    const std::vector<SimpleMember> members = SimpleMembers(page.scheme);
    // Members and solved spans are paired by position up to the end of the shorter list, so an
    // empty solution adds no rows.
    const std::size_t n = std::min(members.size(), solution.prolets.size());
    const char sep = page.decimalSeparator;
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back(
            {std::string("Длина ") + kMemberNames[index(members[i].field)] + " по уклону, м",
             formatFixed(solution.prolets[i].L, 3, sep)});
    // The n > 0 test comes first because prolets[0] does not exist in an empty solution. One row
    // speaks for the whole beam: the first load of the first span.
    if (n > 0 && !solution.prolets[0].loadsQ.empty())
        rows.push_back({"Нагрузка на 1 м балки поперек ее оси, qn, кг/мп",
                        formatFixed(solution.prolets[0].loadsQ[0].q, 2, sep)});
}

} // namespace

std::string SimpleSchemeName(int scheme) {
    static const char* const spans[3] = {"один пролет", "два пролета", "три пролета"};
    static const char* const cantilevers[3] = {"", ", консоль слева", ", консоли с двух сторон"};
    // The bound also protects the arrays: i / 3 stays inside `spans` only for numbers up to 9.
    if (scheme < 1 || scheme > kSimpleSchemeCount)
        return {};
    // Counted from zero, the number splits into spans (i / 3) and cantilevers (i % 3). Scheme 6
    // gives i = 5, hence 1 and 2: "6 (два пролета, консоли с двух сторон)".
    const int i = scheme - 1;
    return std::to_string(scheme) + " (" + spans[i / 3] + cantilevers[i % 3] + ")";
}

std::vector<InputRow> SimpleInputRows(const SimplePageTexts& page, const SimpleSolution& solution) {
    std::vector<InputRow> rows{{"Схема", SimpleSchemeName(page.scheme)}};
    for (const SimpleMember& m : SimpleMembers(page.scheme))
        rows.push_back({kLengthCaptions[index(m.field)], page.lengths[index(m.field)]});
    addSlope(rows, page);
    rows.push_back({"Нагрузка на 1 м2 проекции, q, кг/м2", page.load});
    rows.push_back({"Шаг балок, м", page.beamStep});
    addSolved(rows, page, solution);
    return rows;
}

std::vector<std::string> SimpleSchemeFigures(const SimplePageTexts& page) {
    std::vector<std::string> lines;
    // a field left empty gives no line
    const auto add = [&lines](const std::string& name, const std::string& text, const char* unit) {
        if (!text.empty())
            lines.push_back(name + " = " + text + unit);
    };
    for (const SimpleMember& m : SimpleMembers(page.scheme))
        add(kLetters[index(m.field)], page.lengths[index(m.field)], " м");
    add("H", page.height, " м");
    add("α", page.angle, " град");
    add("q", page.load, " кг/м2");
    add("Шаг балок", page.beamStep, " м");
    // Added without the test for an empty text, so the result has at least this line even when no
    // field is filled.
    lines.push_back(ShowBeamLength(page));
    return lines;
}

} // namespace plankora
