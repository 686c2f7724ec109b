// Numbers as text, always with the point as decimal separator whatever the desktop's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

// Shortest decimal form with at most 15 significant digits: no exponent, no trailing zeros,
// no trailing point (145.5, 145.00625, 0.6, 145).
std::string shortestNumberText(double value);
// The same for a single-precision value, written with the digits a float carries (69.95).
std::string shortestNumberText(float value);
// Exactly `decimals` digits after the point (the "0.000" pattern).
std::string fixedDecimalsText(double value, int decimals);
std::string integerText(long long value);
// A byte as two upper-case hexadecimal digits, high digit first (255 is "FF").
std::string hexByteText(std::uint8_t value);
// Two hexadecimal digits of either case back into a byte; nothing for any other text.
std::optional<std::uint8_t> readHexByte(std::string_view text);

// Display forms: a frequency text shorter than 7 characters gets three decimals, an offset text
// shorter than 5 characters gets two.
std::string frequencyDisplayText(double mhz);
std::string offsetDisplayText(double mhz);

// Reads a decimal number from the start of text: digits and at most one point. Reading stops at
// the first character that cannot continue the number; no number at all reads as 0.
double readLeadingNumber(std::string_view text);

// A number written with a decimal comma, as European desktops and spreadsheets write it, in
// its point form: "146,52" gives "146.52". Only text that is clearly such a number counts:
// digits, one comma, digits, nothing else. Anything else (a point as well, several commas, a
// letter) gives nothing, and the caller keeps the text as it is.
std::optional<std::string> decimalCommaAsPoint(std::string_view text);

// Real to whole number, a half going to the even neighbour.
long long roundHalfEven(double value);

}  // namespace zr
