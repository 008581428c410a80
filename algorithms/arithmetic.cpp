/*
 * Sum, product and power make one call per unit of n, so recursion depth grows with n. The integer
 * helpers work in unsigned numbers, where wrapping is defined, and only the final result is cast
 * to signed.
 */
#include "algorithms/arithmetic.h"

#include <cmath>

#include "commands/extended_real.h"
#include "commands/round_to_double.h"

namespace zolt {
namespace {

uint32_t SumBits(int32_t n) {
  if (n <= 0) return 0;
  return static_cast<uint32_t>(n) + SumBits(n - 1);
}

uint32_t ProductBits(int32_t n) {
  if (n <= 0) return 1;
  return static_cast<uint32_t>(n) * ProductBits(n - 1);
}

}  // namespace

int32_t RecursiveSum(int32_t n) { return static_cast<int32_t>(SumBits(n)); }

int32_t RecursiveProduct(int32_t n) { return static_cast<int32_t>(ProductBits(n)); }

double RecursivePower(double x, int32_t n) {
  if (n <= 0) return 1.0;
  const double rest = RecursivePower(x, n - 1);
  // An infinite factor gives the same infinity in every format, and no overflow.
  if (!std::isfinite(x) || !std::isfinite(rest)) return x * rest;
  return RoundToDouble(ExtendedProduct(x, rest));
}

int32_t RecursiveGcd(int32_t a, int32_t b) {
  // Stopping here keeps zero and -1 out of the remainder, so neither a division by zero nor
  // INT32_MIN % -1 can occur.
  if (b <= 0) return a;
  return RecursiveGcd(b, a % b);
}

}  // namespace zolt
