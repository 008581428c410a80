#include "commands/parse_integer.h"

#include <cstddef>

namespace zolt {
namespace {

constexpr uint32_t kMaxHexDigits = 8;

std::optional<uint32_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

// The 32-bit pattern of the hexadecimal digits that make up all of `digits`.
std::optional<uint32_t> ParseHexPattern(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t pattern = 0;
  uint32_t significant = 0;
  for (char c : digits) {
    const std::optional<uint32_t> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    if (pattern != 0 || *digit != 0) ++significant;
    if (significant > kMaxHexDigits) return std::nullopt;
    pattern = (pattern << 4) | *digit;
  }
  return pattern;
}

// The magnitude of the decimal digits that make up all of `digits`, if it is at most `limit`.
std::optional<uint32_t> ParseDecimalMagnitude(std::string_view digits, uint32_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<uint32_t>(magnitude);
}

// Length of the hexadecimal prefix at the start of `text`, or 0 when there is none.
size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  return 0;
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  std::optional<uint32_t> pattern;
  if (const size_t prefix = HexPrefixLength(text); prefix > 0) {
    pattern = ParseHexPattern(text.substr(prefix));
  } else {
    pattern = ParseDecimalMagnitude(text, negative ? 2147483648u : 2147483647u);
  }
  if (!pattern) return std::nullopt;
  // Negation in unsigned arithmetic wraps like the 32-bit pattern it stands for.
  const uint32_t bits = negative ? 0u - *pattern : *pattern;
  return static_cast<int32_t>(bits);
}

}  // namespace zolt
