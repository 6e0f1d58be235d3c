#include "schemekind.h"

#include "simplefile.h"
#include "textfile.h"

#include <vector>

namespace plankora {

bool LooksLikeSimpleScheme(const std::string& bytes) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() < static_cast<std::size_t>(kSimpleSchemeLines))
        return false;
    const auto isFlag = [&lines](std::size_t lineNumber) {
        const std::string& text = lines[lineNumber - 1];
        return text == "0" || text == "1";
    };
    for (std::size_t line = 2; line <= 6; ++line)
        if (!isFlag(line))
            return false;
    return isFlag(14);
}

} // namespace plankora
