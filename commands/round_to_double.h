// Stores a value of the extended format as a double, the one step where a real can overflow.
#pragma once

#include "commands/extended_real.h"

namespace zolt {

// The double nearest to `value`, ties to even, subnormal or zero when it is that small.
// Throws FloatOverflow when a finite value would round beyond the largest double;
// infinities stay infinite.
double RoundToDouble(const ExtendedReal& value);

}  // namespace zolt
