#pragma once
#include <string>
#include <vector>

namespace plankora::cli {

/// plankora-cli check FILE [design options]: the check of one section, as "Расчет" runs it.
int runCheck(const std::vector<std::string>& args);

/// plankora-cli select FILE [design options]: the checks over the whole assortment.
int runSelect(const std::vector<std::string>& args);

/// The usage lines of both commands.
extern const char* const kDesignUsage;

} // namespace plankora::cli
