#include "generalfile.h"

#include "cp1251.h"
#include "numtext.h"
#include "textfile.h"

#include <algorithm>

namespace plankora {

namespace {

// Most load rows and spans a file may hold; the editors never come near these.
constexpr long long kMaxRows = 10000;
constexpr long long kMaxSpans = 10000;

Error loadFailed() {
    return Error{kLoadFailedMessage};
}

} // namespace

std::string WriteGeneralScheme(const GeneralSchemeFile& scheme) {
    std::vector<std::string> lines;
    lines.reserve(4 + 6 * scheme.loads.size() + scheme.spanTexts.size());
    lines.push_back(std::to_string(scheme.loads.size()));
    for (const LoadRow& row : scheme.loads) {
        lines.push_back(row.caption);
        lines.push_back(row.type);
        lines.push_back(row.value);
        lines.push_back(row.x);
        lines.push_back(row.s);
        lines.push_back(row.note);
    }
    lines.push_back(std::to_string(scheme.spanTexts.size()));
    for (const auto& span : scheme.spanTexts)
        lines.push_back(span);
    lines.push_back(std::to_string(scheme.leftSupport));
    lines.push_back(std::to_string(scheme.rightSupport));
    return utf8ToCp1251(JoinLinesCrLf(lines));
}

Result<GeneralSchemeFile> ReadGeneralScheme(const std::string& bytes, char decimalSeparator) {
    const std::vector<std::string> lines = SplitLines(cp1251ToUtf8(bytes));
    std::size_t next = 0;
    auto take = [&](std::string& out) {
        if (next >= lines.size())
            return false;
        out = lines[next++];
        return true;
    };
    auto takeCount = [&](long long limit, long long& out) {
        std::string text;
        if (!take(text))
            return false;
        auto n = parseInteger(text);
        if (!n || *n < 0 || *n > limit)
            return false;
        out = *n;
        return true;
    };

    GeneralSchemeFile scheme;
    long long rows = 0;
    if (!takeCount(kMaxRows, rows) || lines.size() - next < static_cast<std::size_t>(rows) * 6)
        return loadFailed();
    scheme.loads.resize(static_cast<std::size_t>(rows));
    // Numbers are shown with the reader's separator, whichever one the writer used.
    auto takeNumber = [&](std::string& out) {
        take(out);
        out = withDecimalSeparator(out, decimalSeparator);
    };
    for (LoadRow& row : scheme.loads) {
        take(row.caption);
        take(row.type);
        takeNumber(row.value);
        takeNumber(row.x);
        takeNumber(row.s);
        take(row.note);
    }
    long long spans = 0;
    if (!takeCount(kMaxSpans, spans) || lines.size() - next < static_cast<std::size_t>(spans))
        return loadFailed();
    for (long long i = 0; i < spans; ++i) {
        std::string text;
        takeNumber(text);
        if (!parseFloat(text, decimalSeparator))
            return loadFailed();
        scheme.spanTexts.push_back(std::move(text));
    }
    long long left = 0, right = 0;
    if (!takeCount(2, left) || !takeCount(2, right))
        return loadFailed();
    scheme.leftSupport = static_cast<int>(left);
    scheme.rightSupport = static_cast<int>(right);
    return scheme;
}

void SortLoadRows(std::vector<LoadRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LoadRow& a, const LoadRow& b) { return a.caption < b.caption; });
}

} // namespace plankora
