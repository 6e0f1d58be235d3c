#pragma once
/// \file cp1251.h
/// The single-byte Cyrillic code page of the scheme files (Windows-1251) and UTF-8.

#include <string>
#include <string_view>

namespace plankora {

/// UTF-8 to Windows-1251. Characters the code page lacks become '?'.
std::string utf8ToCp1251(std::string_view utf8);

/// Windows-1251 to UTF-8. The one unassigned byte (0x98) becomes U+FFFD.
std::string cp1251ToUtf8(std::string_view bytes);

} // namespace plankora
