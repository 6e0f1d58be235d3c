#pragma once
/// \file numtext.h
/// Numbers as the user types and reads them: conversion with a given decimal separator,
/// fixed notation with 7 significant digits, general notation.

#include "result.h"

#include <string>
#include <string_view>

namespace plankora {

/// Reads a number typed by the user: optional sign, digits with at most one decimal
/// separator `sep`, optional exponent (e or E, optional sign, digits). Anything else,
/// an empty text, blanks and a lone separator included, is an error naming the text.
Result<double> parseNumber(std::string_view text, char sep);

/// parseNumber rounded to a 32-bit float; a value beyond the float range is an error.
Result<float> parseFloat(std::string_view text, char sep);

/// Reads a whole number: optional sign and decimal digits only (a span index, a count).
Result<long long> parseInteger(std::string_view text);

/// A number text written with either decimal separator, rewritten with `sep`: when `text`
/// holds one comma or full stop and is a number with that mark read as `sep`, the mark
/// becomes `sep`. Numbers carry no thousands separator, so this is never ambiguous. Any
/// other text is returned as it is.
std::string withDecimalSeparator(std::string_view text, char sep);

/// The conversion error for `text`, as parseNumber reports it.
Error notANumber(std::string_view text);

/// Fixed notation F(v, d): v is rounded once, at the coarser of its 7th significant digit
/// and its d-th decimal (a tie rounds away from zero), and written with exactly d decimals,
/// with `sep` and no grouping. A value
/// whose integer part needs more than 7 digits is written in exponent notation
/// ("1,234568E+10"). Negative values that round to zero are written without a sign.
std::string formatFixed(double v, int decimals, char sep);

/// General notation with at most `digits` significant digits, trailing zeros dropped,
/// exponent notation for very large or very small values ("2,5", "1E-5").
std::string formatGeneral(double v, int digits, char sep);

/// The shortest text that reads back as the 32-bit `v`, written with `sep`: positional or
/// with an exponent, whichever is shorter ("0,1", "450", "-37,5", "1e-05"), as the command
/// line's JSON writes its numbers. "0" for either zero and for a value that is not finite.
std::string formatShortest(float v, char sep);

/// The separator numbers are typed, read and written with, from a locale's decimal point
/// (UTF-8): a comma or a full stop is taken as it is; any other mark (an Arabic-script
/// separator, an empty or longer text) gives the full stop, the separator of such locales'
/// Latin-digit forms and of the C locale.
char decimalSeparatorOf(std::string_view localeDecimalPoint);

} // namespace plankora
