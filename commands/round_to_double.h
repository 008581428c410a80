// Stores a value of the extended format as a double, the one step where a real can overflow.
#pragma once

namespace zolt {

// The double nearest to `value`. Throws FloatOverflow when a finite value would round beyond
// the largest double; infinities stay infinite.
double RoundToDouble(long double value);

}  // namespace zolt
