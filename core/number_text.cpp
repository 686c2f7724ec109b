/*
 * Formats numbers as text that does not depend on the locale, and reads them back, using
 * std::to_chars and std::from_chars. Both shortestNumberText overloads print a scientific form and
 * pass it to fromScientific, which moves the point into the digits. The display functions fall
 * back to fixedDecimalsText when that text is short. The rest are standalone helpers for integers,
 * hex bytes, leading numbers, decimal commas and rounding.
 */
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zr {
namespace {

// Places the point into the significant digits of a scientific form and trims zeros.
std::string fromScientific(std::string_view sci) {
    std::string sign;
    if (!sci.empty() && sci.front() == '-') {
        sign = "-";
        sci.remove_prefix(1);
    }
    const auto ePos = sci.find('e');
    // Holds the mantissa without its point: "1.455e+02" gives "1455", with exponent 2 read below.
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view expText = sci.substr(ePos + 1);
        if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
        std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Trailing zeros are trimmed first, so any zero mantissa arrives here as "0". A negative zero
    // comes out without its sign.
    if (digits == "0") return "0";

    // Worked: "1455" with exponent 2 has three digits before the point, giving 145.5. "6" with
    // exponent -1 gives pointPos 0 and "0.6". "145" with exponent 2 fills all digits, giving 145.
    const int pointPos = exponent + 1;  // digits before the point
    std::string out;
    if (pointPos <= 0) {
        out = "0." + std::string(static_cast<size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        out = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        out = digits.substr(0, pointPos) + "." + digits.substr(pointPos);
    }
    return sign + out;
}

}  // namespace

std::string shortestNumberText(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    // Precision 14 after the point gives 15 significant digits, so 0.1 prints as
    // "1.00000000000000e-01" and is trimmed to 0.1.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return fromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

std::string shortestNumberText(float value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same float, so
    // 69.95f shows as 69.95.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return fromScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

std::string fixedDecimalsText(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // When the text does not fit the buffer, to_chars reports an error and "0" is returned.
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

std::string integerText(long long value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string hexByteText(std::uint8_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0x0F]};
}

std::optional<std::uint8_t> readHexByte(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

std::string frequencyDisplayText(double mhz) {
    std::string text = shortestNumberText(mhz);
    // Worked: 145.5 gives "145.5", five characters, so it becomes "145.500". 145.00625 stays as it
    // is.
    return text.size() < 7 ? fixedDecimalsText(mhz, 3) : text;
}

std::string offsetDisplayText(double mhz) {
    std::string text = shortestNumberText(mhz);
    // 0.6 becomes "0.60", while "0.6125" is long enough to stay.
    return text.size() < 5 ? fixedDecimalsText(mhz, 2) : text;
}

double readLeadingNumber(std::string_view text) {
    size_t end = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    while (end < text.size()) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ++end;
    }
    // Text without a digit, such as "." or "KHz", reads as 0. ".5" gets a leading zero and "12."
    // drops its point before parsing.
    if (!seenDigit) return 0;
    std::string number(text.substr(0, end));
    if (number.front() == '.') number.insert(number.begin(), '0');
    if (number.back() == '.') number.pop_back();
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::optional<std::string> decimalCommaAsPoint(std::string_view text) {
    const size_t comma = text.find(',');
    // A missing comma, or a comma first or last, gives nothing. "146,5,2" also fails, because the
    // part after the first comma holds a comma.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size()) return {};
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(text.substr(0, comma)) || !digits(text.substr(comma + 1))) return {};
    std::string point(text);
    point[comma] = '.';
    return point;
}

long long roundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double limit = 9.0e18;  // keeps the conversion defined for absurd inputs
    if (value > limit) return static_cast<long long>(limit);
    if (value < -limit) return -static_cast<long long>(limit);
    // nearbyint honours the default rounding mode, which rounds halves to even.
    return static_cast<long long>(std::nearbyint(value));
}

}  // namespace zr
