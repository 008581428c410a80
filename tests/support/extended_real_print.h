// Lets GoogleTest show an extended value as sign, significand and binary exponent.
#pragma once
#include <ostream>

#include "commands/extended_real.h"

namespace zolt {

inline void PrintTo(const ExtendedReal& value, std::ostream* os) {
  *os << (value.negative ? "-" : "+") << (value.infinite ? "inf " : "0x") << std::hex
      << value.significand << std::dec << "p" << value.exponent;
}

}  // namespace zolt
