#include "simplefile.h"

#include "cp1251.h"
#include "generalfile.h"
#include "numtext.h"
#include "schemekind.h"
#include "textfile.h"

#include <array>
#include <cmath>
#include <vector>

namespace plankora {

namespace {

Error loadFailed() {
    return Error{ErrorKind::file, kLoadFailedMessage};
}

} // namespace

std::string WriteSimpleScheme(const SimplePageTexts& page) {
    std::vector<std::string> lines;
    lines.reserve(kSimpleSchemeLines);
    lines.push_back(std::to_string(page.scheme));
    for (bool on : page.enabled)
        lines.push_back(on ? "1" : "0");
    for (const std::string& text : page.lengths)
        lines.push_back(utf8ToCp1251(text));
    lines.push_back(utf8ToCp1251(page.height));
    lines.push_back(utf8ToCp1251(page.angle));
    lines.push_back(page.heightFixed ? "0" : "1");
    lines.push_back(utf8ToCp1251(page.load));
    lines.push_back(utf8ToCp1251(page.beamStep));
    return JoinLinesCrLf(lines);
}

Result<SimplePageTexts> ReadSimpleScheme(const std::string& bytes, char decimalSeparator) {
    // A general scheme file (or anything else without the states of a simplified one) would
    // fill the page with load texts and disable every field: it is not this page's file.
    if (!LooksLikeSimpleScheme(bytes))
        return loadFailed();
    // only the lines the file holds are looked at, and converted once they all are there and
    // line 1 (a number, the same in either encoding) reads
    std::array<std::string_view, kSimpleSchemeLines> raw;
    LineReader reader(bytes);
    for (std::string_view& line : raw) {
        const auto next = reader.next();
        if (!next)
            return loadFailed();
        line = *next;
    }
    // Numbers are read and shown with the reader's separator, whichever one the writer used.
    auto number = parseNumber(withDecimalSeparator(raw[0], decimalSeparator), decimalSeparator);
    if (!number)
        return loadFailed();
    std::vector<std::string> lines;
    lines.reserve(raw.size());
    for (std::string_view line : raw)
        lines.push_back(cp1251ToUtf8(line));
    auto numberText = [&](std::size_t line) {
        return withDecimalSeparator(lines[line], decimalSeparator);
    };
    SimplePageTexts page;
    page.decimalSeparator = decimalSeparator;
    const double whole = std::trunc(*number);
    page.scheme = whole >= 1 && whole <= kSimpleSchemeCount ? static_cast<int>(whole) : 0;
    for (std::size_t i = 0; i < page.enabled.size(); ++i)
        page.enabled[i] = lines[1 + i] == "1";
    for (std::size_t i = 0; i < page.lengths.size(); ++i)
        page.lengths[i] = numberText(6 + i);
    page.height = numberText(11);
    page.angle = numberText(12);
    page.heightFixed = lines[13] == "0";
    page.load = numberText(14);
    page.beamStep = numberText(15);
    return page;
}

Result<SimplePageTexts> LoadSimpleSchemeFile(const std::string& path, char decimalSeparator,
                                             UnreadableFile unreadable) {
    auto bytes = ReadSchemeFileBytes(path, unreadable);
    if (!bytes)
        return bytes.error();
    return ReadSimpleScheme(*bytes, decimalSeparator);
}

Status SaveSimpleSchemeFile(const std::string& path, const SimplePageTexts& page) {
    return SaveFileAtomically(path, WriteSimpleScheme(page));
}

} // namespace plankora
