#pragma once
#include <string>
#include <vector>

namespace plankora::cli {
/// True when the arguments of `solve` ask for a simplified scheme file (--simple).
bool isSimpleSolve(const std::vector<std::string>& args);

/// plankora-cli solve --simple FILE [--decimal SEP] [--E MPA --I CM4] [--samples [--csv]]
int runSolveSimple(const std::vector<std::string>& args);
} // namespace plankora::cli
