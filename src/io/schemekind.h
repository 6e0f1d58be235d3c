#pragma once
/// \file schemekind.h
/// Which of the two scheme files a file given to the program (command line, drop) holds.

#include <string>

namespace plankora {

/// True when the bytes have the shape of a simplified scheme file: at least sixteen lines,
/// lines 2 to 6 (the enabled states) and line 14 (the fixed value) each exactly "0" or "1".
/// A general file never has it: its line 3 is a load type or, without loads, it is too short.
/// Anything else is taken for a general scheme file, whose reader then judges it.
bool LooksLikeSimpleScheme(const std::string& bytes);

} // namespace plankora
