/*
 * Turns solved support reactions into report tables and, for a rafter, also into two lines of
 * text. Each table starts with its header row from HeadedTable, and the rows add cells in the
 * order of the header arrays, so both must change together. The rafter's functions pair
 * across-axis and vertical reactions by index and take a missing vertical one as 0.
 */
#include "reactionstable.h"

#include "numtext.h"

#include <cmath>
#include <string>

namespace plankora {

namespace {

// kg or kg*m with 1 decimal; a value that rounds to nothing is written without a sign.
std::string force(float v, char sep) {
    // -0.04 would otherwise risk being printed as "-0.0"; -0.06 keeps its sign.
    return formatFixed(std::fabs(v) < 0.05f ? 0.0f : v, 1, sep);
}

} // namespace

Table GeneralReactionsTable(const std::vector<SupportReaction>& reactions, char sep) {
    Table t = HeadedTable(kGeneralReactionsWidths, kGeneralReactionsHeader);
    int k = 0;
    for (const SupportReaction& r : reactions)
        t.rows.push_back({{std::to_string(++k), Alignment::centre},
                          {formatFixed(r.x, 2, sep), Alignment::centre},
                          {force(r.R, sep), Alignment::centre},
                          {r.fixed ? force(r.M, sep) : std::string(), Alignment::centre}});
    return t;
}

Table SimpleReactionsTable(const SimpleSolution& solution, char sep) {
    Table t = HeadedTable(kSimpleReactionsWidths, kSimpleReactionsHeader);
    for (std::size_t i = 0; i < solution.reactions.size(); ++i) {
        const float vertical =
            i < solution.verticalReactions.size() ? solution.verticalReactions[i] : 0.0f;
        t.rows.push_back({{std::to_string(i + 1), Alignment::centre},
                          {force(solution.reactions[i].R, sep), Alignment::centre},
                          {force(vertical, sep), Alignment::centre}});
    }
    return t;
}

// Labels come from the table's headers, so a change there shows here too.
std::vector<std::string> SimpleReactionLines(const SimpleSolution& solution, char sep) {
    if (solution.reactions.empty())
        return {};
    std::string across = std::string(kSimpleReactionsHeader[1]) + ": ";
    std::string vertical = std::string(kSimpleReactionsHeader[2]) + ": ";
    for (std::size_t i = 0; i < solution.reactions.size(); ++i) {
        // Separates values without leaving a "; " at either end.
        const char* between = i == 0 ? "" : "; ";
        const float v =
            i < solution.verticalReactions.size() ? solution.verticalReactions[i] : 0.0f;
        across += between + formatFixed(solution.reactions[i].R, 0, sep);
        vertical += between + formatFixed(v, 0, sep);
    }
    return {across, vertical};
}

} // namespace plankora
