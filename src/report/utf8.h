#pragma once
/// \file utf8.h
/// Reading the UTF-8 texts of a report one code point at a time.

#include <cstddef>
#include <string_view>

namespace plankora {

/// Length of the well-formed UTF-8 sequence that starts at text[i], its code point in `cp`;
/// 0 for a byte that starts none (a stray continuation byte, an overlong form, a sequence cut
/// short or one beyond U+10FFFF). Surrogates encoded on their own decode like any code point.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

/// Calls `f(codePoint, bytes)` for each well-formed sequence of `text` in order; a byte that
/// starts none is skipped alone.
template <class F> void ForEachCodePoint(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        f(cp, text.substr(i, len));
        i += len;
    }
}

} // namespace plankora
