#include "simplefile.h"

#include "cp1251.h"
#include "generalfile.h"
#include "numtext.h"
#include "textfile.h"

#include <cmath>
#include <vector>

namespace plankora {

namespace {

Error loadFailed() {
    return Error{kLoadFailedMessage};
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
    std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() < static_cast<std::size_t>(kSimpleSchemeLines))
        return loadFailed();
    for (std::string& line : lines)
        line = cp1251ToUtf8(line);

    // Numbers are read and shown with the reader's separator, whichever one the writer used.
    auto numberText = [&](std::size_t line) {
        return withDecimalSeparator(lines[line], decimalSeparator);
    };
    auto number = parseNumber(numberText(0), decimalSeparator);
    if (!number)
        return loadFailed();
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

Result<SimplePageTexts> LoadSimpleSchemeFile(const std::string& path, char decimalSeparator) {
    auto bytes = ReadFileBounded(path);
    if (!bytes)
        return loadFailed();
    return ReadSimpleScheme(*bytes, decimalSeparator);
}

Status SaveSimpleSchemeFile(const std::string& path, const SimplePageTexts& page) {
    return SaveFileAtomically(path, WriteSimpleScheme(page));
}

} // namespace plankora
