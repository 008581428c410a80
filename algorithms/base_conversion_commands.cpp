/*
 * Both commands take the base from the same row and pass it on to the conversion functions. The
 * typed digits are cleaned before they are converted, and the report shows that cleaned text, so
 * it matches what was actually read.
 */
#include "algorithms/base_conversion_commands.h"

#include <string>

#include "algorithms/base_conversion.h"
#include "commands/command_run.h"

namespace zolt {
namespace {

using std::to_string;

// The limits 2 and 35 match IsBase; widening them here alone would make ToBase return an empty
// text and FromBase return 0.
IntegerRow BaseRow(const std::string& caption) {
  return {caption, "Systembasis (2 bis 35)", "2", 2, 35, 2};
}

// Upper-cases a..z and strips the bytes 0..32 from both ends. Every byte of a multi-byte
// character lies above 127, so neither step can split one.
std::string AsDigits(std::string text) {
  for (char& c : text) c = UpperCaseLetter(c);
  // The cast matters where char is signed: bytes above 127 would be negative there and count as
  // blanks.
  const auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  // A text of blanks only leaves begin equal to end and gives an empty string, which FromBase
  // turns into 0.
  return text.substr(begin, end - begin);
}

}  // namespace

void ToBaseCommand(Platform& platform) {
  CommandRun run(platform);
  const int32_t base = run.Ask(BaseRow("Rekursive Zahlen-Konvertierung"));
  // The lower limit 0 keeps out negative numbers, for which ToBase has no digits.
  const int32_t z = run.Ask(IntegerRow{"Rekursive Zahlen-Konvertierung",
                                       "Ganze Dezimalzahl (0 bis ...)", "7", 0, INT32_MAX, 10});
  const std::string digits = ToBase(z, base);
  run.Report({" ", "  Systembasis = " + to_string(base), "  Gegebene Dezimalzahl = " + to_string(z),
              "  Konvertierte Zahl = " + digits, " "});
}

void FromBaseCommand(Platform& platform) {
  CommandRun run(platform);
  const int32_t base = run.Ask(BaseRow("Zahlen-Rekonvertierung"));
  // Stripping comes before FromBase because a blank is no digit and would make the whole result 0:
  // " 0111 " in base 2 becomes "0111" and then 7.
  const std::string digits =
      AsDigits(run.Ask(TextRow{"Systembasis = " + to_string(base), "Zahl (0 bis ...)", "0111"}));
  const int32_t value = FromBase(digits, base);
  run.Report({" ", "  Systembasis = " + to_string(base), "  Gegebene Zahl = " + digits,
              "  Dezimalzahl = " + to_string(value), " "});
}

}  // namespace zolt
