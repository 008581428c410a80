#include "commands/round_to_double.h"

#include <cmath>

#include "commands/failures.h"

namespace zolt {
namespace {

// Halfway between the largest double and 2^1024: from here on, values round to infinity.
constexpr long double kFirstOverflowing = 0x1.fffffffffffff8p1023L;

}  // namespace

double RoundToDouble(long double value) {
  // The conversion itself is only defined for values within the double range, so the
  // overflow is decided before it.
  if (std::isfinite(value) && std::fabs(value) >= kFirstOverflowing) throw FloatOverflow();
  return static_cast<double>(value);
}

}  // namespace zolt
