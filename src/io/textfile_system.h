#pragma once
/// \file textfile_system.h
/// What the file functions common to every system ask of the system's own part
/// (textfile_posix.cpp or textfile_windows.cpp).

#include <string>

namespace plankora {

/// Whether anything, a dangling link included, already has this name (a UTF-8 path).
bool PathIsTaken(const std::string& path);

} // namespace plankora
