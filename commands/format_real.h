// Writes a real number the way the reports show it.
#pragma once
#include <string>
#include <string_view>

namespace zolt {

// At most 15 significant digits, rounded half away from zero; fixed-point notation for
// rounded magnitudes from 0.0001 up to 10^15, otherwise "d,ddE-n"; "INF" for infinities.
// `separator` stands between the integer and the fraction digits.
std::string FormatReal(double value, std::string_view separator);

}  // namespace zolt
