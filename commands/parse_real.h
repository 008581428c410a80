// Reads a real number as the user types it into a prompt, always with a decimal point.
#pragma once
#include <optional>
#include <string_view>

#include "commands/extended_real.h"

namespace zolt {

// Leading spaces, an optional sign followed by at least one character, digits, an optional
// point with digits, an optional exponent "e"/"E" with sign and digits; nothing after it.
// A decimal exponent of 5120 or more reads as an infinity, of -5120 or less as zero.
// Other values are correctly rounded, ties to even, to the extended format (64-bit
// significand, subnormal below 2^-16382). Empty when the text is not such a number; throws
// FloatOverflow when the value lies beyond the extended format's range.
std::optional<ExtendedReal> ParseReal(std::string_view text);

}  // namespace zolt
