// The decimal digits of a double exactly as its binary value spells them, found with integer
// arithmetic alone, so that every platform and every C++ library writes the same digits.
#pragma once
#include <string>

namespace zolt {

// A magnitude as 0.d1 d2 d3 ... * 10^exponent, d1 not zero.
struct LeadingDigits {
  std::string digits;
  int exponent = 0;
};

// The first `count` digits of a positive finite `magnitude`, cut off, not rounded; zeros where
// its expansion ends before them. `count` is at least 1.
LeadingDigits ExactLeadingDigits(double magnitude, int count);

}  // namespace zolt
