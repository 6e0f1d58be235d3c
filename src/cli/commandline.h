#pragma once
// The words of plankora-cli's command line, the same on every system.

#include <string>
#include <vector>

namespace plankora::cli {

/// The command line's words after the program's name, in UTF-8. On Windows they are read in
/// UTF-16 from the system (main's `argv` holds them in the ANSI code page, which loses a
/// Cyrillic file name on most systems), and stdout and stderr are set to pass the program's
/// UTF-8 and '\n' unchanged, so that its answers are the same bytes as on Linux.
std::vector<std::string> commandLineWords(int argc, char** argv);

} // namespace plankora::cli
