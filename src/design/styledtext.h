#pragma once
/// \file styledtext.h
/// Lines of a text the user reads, each with the attributes it is shown with.

#include <string>
#include <vector>

namespace plankora {

/// One line of a results text. The style applies to this line only.
struct StyledLine {
    enum class Style {
        plain,   ///< the box's default
        heading, ///< bold and underlined
        bold,
        red, ///< the box's default style in red: a failing check
    };
    Style style = Style::plain;
    std::string text;
};

using StyledText = std::vector<StyledLine>;

/// Name of a style as tools print it: "plain", "heading", "bold", "red".
inline const char* styleName(StyledLine::Style style) {
    switch (style) {
    case StyledLine::Style::heading:
        return "heading";
    case StyledLine::Style::bold:
        return "bold";
    case StyledLine::Style::red:
        return "red";
    case StyledLine::Style::plain:
        break;
    }
    return "plain";
}

} // namespace plankora
