#include "schemekind.h"

#include "simplefile.h"
#include "textfile.h"

#include <array>
#include <string_view>

namespace plankora {

bool LooksLikeSimpleScheme(const std::string& bytes) {
    // only the first sixteen lines are looked at, without copying a long file's lines
    std::array<std::string_view, kSimpleSchemeLines> lines;
    LineReader reader(bytes);
    for (std::string_view& line : lines) {
        const auto next = reader.next();
        if (!next)
            return false;
        line = *next;
    }
    const auto isFlag = [&lines](std::size_t lineNumber) {
        const std::string_view text = lines[lineNumber - 1];
        return text == "0" || text == "1";
    };
    for (std::size_t line = 2; line <= 6; ++line)
        if (!isFlag(line))
            return false;
    return isFlag(14);
}

} // namespace plankora
