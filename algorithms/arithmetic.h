// Sum, product, power and greatest common divisor, each computed by plain recursion.
#pragma once
#include <cstdint>

namespace zolt {

// 1 + 2 + ... + n in 32-bit arithmetic that wraps; 0 for n <= 0.
int32_t RecursiveSum(int32_t n);

// 1 * 2 * ... * n, keeping the low 32 bits; 1 for n <= 0.
int32_t RecursiveProduct(int32_t n);

// x multiplied n times, each level's product formed in the extended format and rounded to
// a double; 1.0 for n <= 0. Throws FloatOverflow when a finite product leaves the double
// range; an infinite base gives an infinite power.
double RecursivePower(double x, int32_t n);

// Euclid's rule with the truncating remainder; ends with a as soon as b is not positive.
int32_t RecursiveGcd(int32_t a, int32_t b);

}  // namespace zolt
