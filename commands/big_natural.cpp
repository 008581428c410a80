/*
 * Does unsigned arithmetic of unlimited size on a vector of 32-bit limbs, widening to 64 bits
 * where a carry, borrow or remainder passes between limbs. Zero is the empty vector, and otherwise
 * the top limb is nonzero. Bit length and comparison rely on that, so operations that can leave
 * zero limbs on top end with Trim. Decimal text goes in and out nine digits at a time, through
 * MultiplyBy and Add one way and repeated division the other.
 */
#include "commands/big_natural.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace zolt {
namespace {

constexpr int kLimbBits = 32;
// Nine digits and thirteen fives fit one limb: that many are taken per pass.
constexpr int kDigitsPerStep = 9;
constexpr uint32_t kTenToTheNine = 1'000'000'000;
constexpr uint32_t kFiveToTheThirteen = 1'220'703'125;
constexpr int kFivesPerStep = 13;

// Divides limbs, most significant last, by a divisor known when compiling, which compilers turn
// into a multiplication: writing a large number's digits is mostly this loop. Returns the
// remainder.
template <uint32_t kDivisor>
uint32_t DivideLimbs(std::vector<uint32_t>& limbs) {
  uint64_t remainder = 0;
  // The remainder stays below the divisor, so each quotient fits one limb. Zero limbs may be left
  // on top, which callers must trim.
  for (size_t i = limbs.size(); i-- > 0;) {
    const uint64_t dividend = (remainder << kLimbBits) | limbs[i];
    limbs[i] = static_cast<uint32_t>(dividend / kDivisor);
    remainder = dividend % kDivisor;
  }
  return static_cast<uint32_t>(remainder);
}

}  // namespace

BigNatural::BigNatural(uint64_t value) {
  limbs_ = {static_cast<uint32_t>(value), static_cast<uint32_t>(value >> kLimbBits)};
  Trim();
}

BigNatural BigNatural::FromDecimal(std::string_view digits) {
  BigNatural number;
  while (!digits.empty()) {
    const size_t count = std::min<size_t>(digits.size(), kDigitsPerStep);
    uint32_t chunk = 0;
    uint32_t scale = 1;
    for (char c : digits.substr(0, count)) {
      chunk = chunk * 10 + static_cast<uint32_t>(c - '0');
      scale *= 10;
    }
    // The scale is ten to the number of digits taken, so a short last chunk works too:
    // "1234567890" gives 123456789, then times 10 plus 0.
    number.MultiplyBy(scale);
    number.Add(chunk);
    digits.remove_prefix(count);
  }
  return number;
}

std::string BigNatural::ToDecimal() const {
  BigNatural rest = *this;
  std::string reversed;
  while (!rest.IsZero()) {
    uint32_t chunk = DivideLimbs<kTenToTheNine>(rest.limbs_);
    rest.Trim();
    // Nine digits are written even when the chunk has fewer, since inner zeros count; those beyond
    // the top digit are erased below.
    for (int i = 0; i < kDigitsPerStep; ++i, chunk /= 10) {
      reversed += static_cast<char>('0' + chunk % 10);
    }
  }
  reversed.erase(reversed.find_last_not_of('0') + 1);
  if (reversed.empty()) return "0";
  return {reversed.rbegin(), reversed.rend()};
}

int64_t BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int64_t>(limbs_.size() - 1) * kLimbBits +
         static_cast<int64_t>(std::bit_width(limbs_.back()));
}

bool BigNatural::Bit(int64_t position) const {
  if (position < 0) return false;
  const auto limb = static_cast<size_t>(position / kLimbBits);
  if (limb >= limbs_.size()) return false;
  return ((limbs_[limb] >> (position % kLimbBits)) & 1) != 0;
}

bool BigNatural::AnyBitBelow(int64_t position) const {
  if (position <= 0) return false;
  // Whole limbs come first, then the low part of the next: for position 40, limb 0 and the low 8
  // bits of limb 1.
  const auto whole = std::min(static_cast<size_t>(position / kLimbBits), limbs_.size());
  if (std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                  [](uint32_t limb) { return limb != 0; })) {
    return true;
  }
  if (whole == limbs_.size()) return false;
  const uint32_t mask = (uint32_t{1} << (position % kLimbBits)) - 1;
  return (limbs_[whole] & mask) != 0;
}

uint64_t BigNatural::BitsFrom(int64_t position) const {
  uint64_t bits = 0;
  // Bit gives 0 below position 0 and above the top limb, so no range check is needed.
  for (int i = 63; i >= 0; --i) bits = (bits << 1) | (Bit(position + i) ? 1 : 0);
  return bits;
}

void BigNatural::MultiplyBy(uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : limbs_) {
    const uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  Trim();
}

void BigNatural::MultiplyByPowerOfFive(int64_t exponent) {
  // An exponent of 30 takes two passes of 5^13, then 5^4 = 625; the rest is at most 5^12, which
  // fits one limb.
  for (; exponent >= kFivesPerStep; exponent -= kFivesPerStep) MultiplyBy(kFiveToTheThirteen);
  uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyBy(rest);
}

void BigNatural::DivideByPowerOfFive(int64_t exponent) {
  // Dropping the remainder after each step gives the same result as one division by the whole
  // power.
  for (; exponent >= kFivesPerStep; exponent -= kFivesPerStep) {
    DivideLimbs<kFiveToTheThirteen>(limbs_);
    Trim();
  }
  for (; exponent > 0; --exponent) DivideLimbs<5>(limbs_);
  Trim();
}

void BigNatural::ShiftLeft(int64_t bits) {
  if (limbs_.empty() || bits <= 0) return;
  const auto whole = static_cast<size_t>(bits / kLimbBits);
  const int part = static_cast<int>(bits % kLimbBits);
  // With part 0 the carry would need a shift by 32, which is undefined for a 32-bit limb.
  if (part != 0) {
    uint32_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint32_t next = limb >> (kLimbBits - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0);
}

void BigNatural::ShiftRight(int64_t bits) {
  if (bits <= 0) return;
  // Capped so that a shift past the top limb empties the number, making it zero.
  const auto whole = std::min(static_cast<size_t>(bits / kLimbBits), limbs_.size());
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  const int part = static_cast<int>(bits % kLimbBits);
  if (part != 0) {
    uint32_t carry = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      const uint32_t next = limbs_[i] << (kLimbBits - part);
      limbs_[i] = (limbs_[i] >> part) | carry;
      carry = next;
    }
  }
  Trim();
}

void BigNatural::Subtract(const BigNatural& other) {
  int64_t borrow = 0;
  for (size_t i = 0; i < limbs_.size(); ++i) {
    const int64_t subtrahend = (i < other.limbs_.size() ? int64_t{other.limbs_[i]} : 0) + borrow;
    const int64_t difference = int64_t{limbs_[i]} - subtrahend;
    borrow = difference < 0 ? 1 : 0;
    // A negative difference gets 2^32 added back and the next limb pays for it: 0 - 1 leaves 2^32
    // - 1 and a borrow of 1.
    limbs_[i] = static_cast<uint32_t>(difference + (borrow << kLimbBits));
  }
  Trim();
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
  BigNatural product;
  if (a.IsZero() || b.IsZero()) return product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (size_t i = 0; i < a.limbs_.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.limbs_.size(); ++j) {
      // The largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so the sum cannot
      // overflow.
      const uint64_t sum = uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<uint32_t>(sum);
      carry = sum >> kLimbBits;
    }
    // Earlier rows ended at least one limb lower, so this limb is still 0 and can be assigned.
    product.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
  }
  product.Trim();
  return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigNatural::Add(uint32_t addend) {
  uint64_t carry = addend;
  // Ends as soon as the carry is used up; a carry past the top, or into an empty number, gets a
  // new limb.
  for (size_t i = 0; carry != 0; ++i) {
    if (i == limbs_.size()) limbs_.push_back(0);
    const uint64_t sum = uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
}

}  // namespace zolt
