#pragma once
#include <string>
#include <vector>

namespace plankora::cli {
/// plankora-cli solve FILE [--decimal SEP] [--E MPA --I CM4] [--samples [--csv]]
int runSolve(const std::vector<std::string>& args);
} // namespace plankora::cli
