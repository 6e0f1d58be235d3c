#include "generalfile.h"

#include "cp1251.h"
#include "numtext.h"
#include "textfile.h"

namespace plankora {

namespace {

// Most load rows and spans a file may hold; the editors never come near these.
constexpr long long kMaxRows = 10000;
constexpr long long kMaxSpans = 10000;

Error loadFailed() {
    return Error{ErrorKind::file, kLoadFailedMessage};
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
    // Line by line: a file that goes wrong early is refused before the rest is looked at.
    LineReader lines(bytes);
    auto take = [&](std::string& out) {
        const auto line = lines.next();
        if (!line)
            return false;
        out = cp1251ToUtf8(*line);
        return true;
    };
    // counts are digits, the same in either encoding: read before anything is converted
    auto takeCount = [&](long long limit, long long& out) {
        const auto text = lines.next();
        if (!text)
            return false;
        auto n = parseInteger(*text);
        if (!n || *n < 0 || *n > limit)
            return false;
        out = *n;
        return true;
    };
    // Every one of `count` lines needs at least its line end, but the last.
    auto room = [&](long long count) {
        return static_cast<unsigned long long>(count) <= bytes.size() + 1;
    };

    GeneralSchemeFile scheme;
    long long rows = 0;
    if (!takeCount(kMaxRows, rows) || !room(rows * 6))
        return loadFailed();
    scheme.loads.resize(static_cast<std::size_t>(rows));
    // Numbers are shown with the reader's separator, whichever one the writer used.
    auto takeNumber = [&](std::string& out) {
        if (!take(out))
            return false;
        out = withDecimalSeparator(out, decimalSeparator);
        return true;
    };
    for (LoadRow& row : scheme.loads) {
        if (!take(row.caption) || !take(row.type) || !takeNumber(row.value) || !takeNumber(row.x) ||
            !takeNumber(row.s) || !take(row.note))
            return loadFailed();
    }
    long long spans = 0;
    if (!takeCount(kMaxSpans, spans) || !room(spans))
        return loadFailed();
    scheme.spanTexts.reserve(static_cast<std::size_t>(spans));
    for (long long i = 0; i < spans; ++i) {
        std::string text;
        if (!takeNumber(text) || !parseFloat(text, decimalSeparator))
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

Result<std::string> ReadSchemeFileBytes(const std::string& path, UnreadableFile unreadable) {
    auto bytes = ReadFileBounded(path);
    if (!bytes && unreadable == UnreadableFile::asLoadFailure)
        return loadFailed();
    return bytes;
}

Result<GeneralSchemeFile> LoadGeneralSchemeFile(const std::string& path, char decimalSeparator,
                                                UnreadableFile unreadable) {
    auto bytes = ReadSchemeFileBytes(path, unreadable);
    if (!bytes)
        return bytes.error();
    auto scheme = ReadGeneralScheme(*bytes, decimalSeparator);
    if (scheme)
        SortLoadRows(scheme->loads);
    return scheme;
}

} // namespace plankora
