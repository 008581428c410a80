// Any text: ParseInteger must not crash, and what it accepts must read back the same.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "commands/parse_integer.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::ParseInteger;
using zolt::fuzz::Require;

namespace {

bool IsDecimalNumber(std::string_view text) {
  // For a text of blanks alone find_first_not_of gives npos; cut down to the size, it empties the
  // view, and the last line then answers false.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = zolt::fuzz::AsText(data, size);
  const std::optional<int32_t> value = ParseInteger(text);

  if (IsDecimalNumber(text)) {
    // The C library is the reference for plain decimal numbers.
    const std::string copy(text);
    // strtoll sets errno on failure but doesn't clear it on success, so a value left from an
    // earlier input would make a good number look out of range.
    errno = 0;
    const long long reference = std::strtoll(copy.c_str(), nullptr, 10);
    // Two limits are at work: past 64 bits strtoll reports ERANGE, while 4294967296 passes it and
    // fails only the comparison with INT32_MAX.
    const bool in_range = errno == 0 && reference >= INT32_MIN && reference <= INT32_MAX;
    Require(value.has_value() == in_range, "decimal accepted exactly when in 32 bits");
    if (value) Require(*value == reference, "decimal value as the C library reads it");
  }
  // A text refused here has no value for the checks below, which also cover accepted texts that
  // aren't plain decimal.
  if (!value) return 0;

  Require(text.find_first_not_of(" +-$xX0123456789abcdefABCDEF") == std::string_view::npos,
          "only blanks, signs, prefixes and digits are accepted");
  Require(ParseInteger(std::to_string(*value)) == value, "the output form reads back");
  Require(ParseInteger(" " + std::string(text)) == value, "a leading blank changes nothing");
  Require(!ParseInteger(std::string(text) + " "), "a trailing blank fails");
  return 0;
}
