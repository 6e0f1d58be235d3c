// Number texts: parseNumber, parseFloat and parseInteger against the C library's strtod and
// strtoll under the same rules (optional sign, digits with at most one separator, optional
// exponent), and formatFixed/formatGeneral read back by parseNumber within their rounding.
//
// Input: byte 0 picks the separator, byte 1 the decimals or digits, the rest is the text;
// the same bytes, when there are eight of them, are also a double to format.
#include "numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The separator a user or the command line may choose: any byte that is not a digit, a sign
// or an exponent letter (those would make a text mean two things).
char separatorFrom(std::uint8_t b) {
    const char c = static_cast<char>(b);
    if (isDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '\0')
        return (b & 1) ? '.' : ',';
    return c;
}

// The shape of a number text, written out plainly; on success `plain` is the text with a
// point separator, ready for strtod.
bool numberShape(std::string_view t, char sep, std::string& plain) {
    std::size_t i = 0;
    plain.clear();
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        plain += t[i++];
    int digits = 0;
    bool seenSep = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ++digits;
            plain += t[i];
        } else if (t[i] == sep && !seenSep) {
            seenSep = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i == t.size())
        return true;
    if (t[i] != 'e' && t[i] != 'E')
        return false;
    plain += t[i++];
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        plain += t[i++];
    int expDigits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
        plain += t[i];
    return expDigits > 0 && i == t.size();
}

void checkParse(std::string_view text, char sep) {
    std::string plain;
    const bool shaped = text.size() <= 64 && numberShape(text, sep, plain);
    errno = 0;
    const double expected = shaped ? std::strtod(plain.c_str(), nullptr) : 0;
    const bool outOfRange = shaped && errno == ERANGE;
    const auto got = plankora::parseNumber(text, sep);
    if (!shaped || !std::isfinite(expected)) {
        if (got)
            std::abort(); // a text that is not a number was read as one
        return;
    }
    if (!got) {
        if (!outOfRange)
            std::abort(); // a number was refused
        return;
    }
    // Both are correctly rounded; an underflow may also be refused (above).
    if (*got != expected || std::signbit(*got) != std::signbit(expected))
        std::abort();

    const auto f = plankora::parseFloat(text, sep);
    if (std::fabs(expected) > static_cast<double>(std::numeric_limits<float>::max())) {
        if (f)
            std::abort();
    } else if (!f || *f != static_cast<float>(expected)) {
        std::abort();
    }
}

void checkInteger(std::string_view text) {
    bool shaped = !text.empty() && text.size() <= 18;
    std::size_t i = (shaped && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    shaped = shaped && i < text.size();
    for (std::size_t k = i; shaped && k < text.size(); ++k)
        shaped = isDigit(text[k]);
    const auto got = plankora::parseInteger(text);
    if (got.ok() != shaped)
        std::abort();
    if (shaped && *got != std::strtoll(std::string(text).c_str(), nullptr, 10))
        std::abort();
}

// A written number reads back as itself within the rounding it was written with.
void checkFormat(double v, int decimals, int digits, char sep) {
    // the range of numbers the program meets, with room to spare on both sides
    if (!(std::fabs(v) <= 1e300) || (v != 0 && std::fabs(v) < 1e-290))
        return;
    const std::string fixed = plankora::formatFixed(v, decimals, sep);
    auto back = plankora::parseNumber(fixed, sep);
    if (!back || (fixed[0] == '-' && *back == 0))
        std::abort();
    const bool exponent = fixed.find('E') != std::string::npos;
    if (!exponent) {
        const std::size_t at = fixed.find(sep);
        const std::size_t shown = at == std::string::npos ? 0 : fixed.size() - at - 1;
        if (shown != static_cast<std::size_t>(decimals))
            std::abort();
    }
    // two roundings: to 7 significant digits, then to `decimals` decimals; reading the text
    // back rounds once more, to a double
    const double readBack = 4.5e-16 * std::fabs(v) + 1e-300;
    double magnitude = v == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(v))));
    if (magnitude * 10 <= std::fabs(v))
        magnitude *= 10;
    if (magnitude > std::fabs(v))
        magnitude /= 10;
    const double fixedBound = (5e-7 * magnitude + 0.5 * std::pow(10.0, -decimals)) * (1 + 1e-9);
    if (std::fabs(*back - v) > fixedBound + readBack)
        std::abort();

    const std::string general = plankora::formatGeneral(v, digits, sep);
    auto backGeneral = plankora::parseNumber(general, sep);
    if (!backGeneral)
        std::abort();
    const double generalBound = 0.5 * std::pow(10.0, 1 - digits) * magnitude * (1 + 1e-9);
    if (std::fabs(*backGeneral - v) > generalBound + readBack)
        std::abort();
    if (general.size() > 32 || fixed.size() > 400)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const char sep = separatorFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    checkParse(text, sep);
    checkParse(text, sep == ',' ? '.' : ',');
    checkInteger(text);

    const int decimals = data[1] % 12;
    const int digits = 1 + data[1] / 12 % 15;
    if (text.size() >= sizeof(double)) {
        double v;
        std::memcpy(&v, text.data(), sizeof v);
        checkFormat(v, decimals, digits, sep == 'E' ? ',' : sep);
    }
    // and the number the text stands for, when it is one
    if (auto v = plankora::parseNumber(text, sep))
        checkFormat(*v, decimals, digits, sep);
    return 0;
}
