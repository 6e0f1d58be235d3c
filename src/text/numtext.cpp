#include "numtext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>

// Standard libraries without the floating-point std::to_chars/std::from_chars (the
// WebAssembly one) convert through the C library instead; its conversions are exact too.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define PLANKORA_FLOAT_CHARCONV 1
#else
#define PLANKORA_FLOAT_CHARCONV 0
#endif

namespace plankora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Longest text we convert; anything longer is not a number a user typed.
constexpr std::size_t kMaxNumberText = 64;

} // namespace

Error notANumber(std::string_view text) {
    std::string shown(text.substr(0, kMaxNumberText));
    if (text.size() > kMaxNumberText)
        shown += "...";
    return Error{ErrorKind::number, "\"" + shown + "\" не является правильным числом."};
}

namespace {

// The shape of the digits before an exponent.
struct Mantissa {
    int digits = 0;
    bool seenSep = false;
    std::size_t end = 0; ///< index of the first character after them
};

Mantissa scanMantissa(std::string_view text, std::size_t i, char sep) {
    Mantissa m;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c)) {
            ++m.digits;
        } else if (c == sep && !m.seenSep) {
            m.seenSep = true;
        } else {
            break;
        }
    }
    m.end = i;
    return m;
}

// Whether what follows the mantissa is nothing or a whole exponent ("e-5", "E+12").
bool endsWithExponent(std::string_view text, std::size_t i) {
    if (i == text.size())
        return true;
    if (text[i] != 'e' && text[i] != 'E')
        return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsFrom = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i > digitsFrom && i == text.size();
}

#if PLANKORA_FLOAT_CHARCONV
// A checked number text with a point separator, correctly rounded and locale-independent; no
// value when it overflows or underflows.
std::optional<double> readPlainNumber(const std::string& plain) {
    double v = 0;
    const char* first = plain.c_str() + (plain[0] == '+' ? 1 : 0); // from_chars takes no '+'
    auto res = std::from_chars(first, plain.c_str() + plain.size(), v);
    if (res.ec != std::errc() || res.ptr != plain.c_str() + plain.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
#else
// The same through strtod, which is correctly rounded but reads the C locale's separator.
std::optional<double> readPlainNumber(const std::string& plain) {
    std::string local = plain;
    if (const std::size_t point = local.find('.'); point != std::string::npos)
        local.replace(point, 1, std::localeconv()->decimal_point);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(local.c_str(), &end);
    if (errno == ERANGE || end != local.c_str() + local.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
#endif

// The standard library's conversion, on the text rewritten with a point separator; no value
// when it fails or overflows.
std::optional<double> libraryConversion(std::string_view text, const Mantissa& m, char sep) {
    std::string plain(text.substr(0, m.end));
    if (m.seenSep)
        std::replace(plain.begin(), plain.end(), sep, '.');
    plain += text.substr(m.end);
    return readPlainNumber(plain);
}

} // namespace

Result<double> parseNumber(std::string_view text, char sep) {
    if (text.empty() || text.size() > kMaxNumberText)
        return notANumber(text);
    // Check the shape here; the standard library converts, correctly rounded.
    const std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const Mantissa m = scanMantissa(text, i, sep);
    if (m.digits == 0 || !endsWithExponent(text, m.end))
        return notANumber(text);
    if (auto v = libraryConversion(text, m, sep))
        return *v;
    return notANumber(text);
}

std::string withDecimalSeparator(std::string_view text, char sep) {
    std::string out(text);
    const std::size_t mark = out.find_first_of(",.");
    if (mark == std::string::npos || out[mark] == sep ||
        out.find_first_of(",.", mark + 1) != std::string::npos)
        return out;
    out[mark] = sep;
    if (!parseNumber(out, sep))
        return std::string(text);
    return out;
}

Result<float> parseFloat(std::string_view text, char sep) {
    auto v = parseNumber(text, sep);
    if (!v)
        return v.error();
    if (std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return notANumber(text);
    return static_cast<float>(*v);
}

Result<long long> parseInteger(std::string_view text) {
    if (text.empty() || text.size() > 18)
        return notANumber(text);
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        ++i;
    }
    if (i == text.size())
        return notANumber(text);
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return notANumber(text);
        v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

namespace {

// A decimal number as digits and a power: value = 0.d1d2d3... * 10^point.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros unless the value is zero ("0")
    int point = 0;      // position of the decimal point after `point` digits
};

// Exact-enough decimal expansion of v: 25 significant digits tell a true tie at
// the 7th digit from a value merely near it, for every double.
Decimal expand(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    // d.dddd...e[+-]xx; only the digits are kept, whatever separator the C locale puts there
    char buf[64];
#if PLANKORA_FLOAT_CHARCONV
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 24);
    std::string s(buf, res.ptr);
#else
    std::string s(buf, static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.24e", v)));
#endif
    auto e = s.find('e');
    std::copy_if(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(e),
                 std::back_inserter(d.digits), isDigit);
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Keeps `keep` digits of d (keep may be 0 or less), rounding half away from zero.
void roundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    // drop trailing zeros; an all-zero result is zero
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.digits = "0";
        d.point = 1;
    }
}

bool isZero(const Decimal& d) {
    return d.digits == "0";
}

// Mantissa and exponent form: "1,234568E+10".
std::string exponentForm(const Decimal& d, char sep) {
    std::string out;
    if (d.negative && !isZero(d))
        out += '-';
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += sep;
        out += d.digits.substr(1);
    }
    int exp = d.point - 1;
    out += 'E';
    out += exp < 0 ? '-' : '+';
    out += std::to_string(std::abs(exp));
    return out;
}

// Plain positional form with exactly `decimals` digits after the separator.
std::string positionalForm(const Decimal& d, int decimals, char sep) {
    std::string intPart, fracPart;
    if (isZero(d)) {
        intPart = "0";
    } else {
        for (int i = 0; i < d.point; ++i)
            intPart +=
                i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
        if (intPart.empty())
            intPart = "0";
        for (int i = d.point; i < static_cast<int>(d.digits.size()); ++i)
            fracPart += i < 0 ? '0' : d.digits[static_cast<std::size_t>(i)];
    }
    if (static_cast<int>(fracPart.size()) < decimals)
        fracPart.append(static_cast<std::size_t>(decimals) - fracPart.size(), '0');
    std::string out;
    if (d.negative && !isZero(d))
        out += '-';
    out += intPart;
    if (decimals > 0) {
        out += sep;
        out += fracPart.substr(0, static_cast<std::size_t>(decimals));
    }
    return out;
}

} // namespace

std::string formatFixed(double v, int decimals, char sep) {
    if (!std::isfinite(v))
        return "0"; // never shown: callers refuse non-finite values before formatting
    if (decimals < 0)
        decimals = 0;
    // One rounding, at the coarser of the 7th significant digit and the last decimal:
    // rounding twice would carry a digit that the value itself never reaches (0,8874999 -> 0,888).
    Decimal d = expand(v);
    roundDigits(d, std::min(7, d.point + decimals));
    if (d.point > 7)
        return exponentForm(d, sep);
    return positionalForm(d, decimals, sep);
}

namespace {

#if !PLANKORA_FLOAT_CHARCONV
// The fewest significant digits that read back as v (9 always do), laid out as the standard
// library's shortest form: positional unless the exponent form is shorter. A point separator.
std::string shortestText(float v) {
    char buf[48];
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v)
            break;
    }
    const std::string e(buf, static_cast<std::size_t>(n));
    const std::string sign = e[0] == '-' ? "-" : "";
    const std::size_t expAt = e.find('e');
    std::string digits;
    std::copy_if(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(expAt),
                 std::back_inserter(digits), isDigit);
    const int exponent = std::atoi(e.c_str() + expAt + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (count <= exponent + 1) // a whole number: all its digits, exact
        fixed.assign(buf, static_cast<std::size_t>(std::snprintf(
                              buf, sizeof buf, "%.0f", std::fabs(static_cast<double>(v)))));
    else
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string scientific =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + buf;
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}
#endif

} // namespace

std::string formatShortest(float v, char sep) {
    if (!std::isfinite(v) || v == 0) // a zero without its sign
        return "0";
#if PLANKORA_FLOAT_CHARCONV
    char buf[48];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
#else
    std::string s = shortestText(v);
#endif
    // the one mark that is no digit, sign or exponent is the separator
    for (char& c : s)
        if (!isDigit(c) && c != '-' && c != '+' && c != 'e')
            c = sep;
    return s;
}

std::string formatGeneral(double v, int digits, char sep) {
    if (!std::isfinite(v))
        return "0";
    if (digits < 1)
        digits = 1;
    Decimal d = expand(v);
    roundDigits(d, digits);
    if (isZero(d))
        return "0";
    if (d.point > digits || d.point < -4)
        return exponentForm(d, sep);
    int decimals = static_cast<int>(d.digits.size()) - d.point;
    return positionalForm(d, decimals < 0 ? 0 : decimals, sep);
}

char decimalSeparatorOf(std::string_view localeDecimalPoint) {
    return localeDecimalPoint == "," ? ',' : '.';
}

} // namespace plankora
