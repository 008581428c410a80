// Converts between decimal numbers and digit texts in bases 2 to 35.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

// The digits of z in `base`, most significant first, always starting with "0".
// Empty for a base outside 2..35 and for a negative z.
std::string ToBase(int32_t z, int32_t base);

// The value of `digits` in `base`, wrapping at 32 bits; a..z count as A..Z, and a digit is
// not checked against the base. 0 for a base outside 2..35 and for a text holding any other
// character.
int32_t FromBase(std::string_view digits, int32_t base);

// c with a..z turned into A..Z; every other character as it is.
char UpperCaseLetter(char c);

// 0..9 for "0".."9", 10..35 for "A".."Z"; -1 for every other character.
int32_t DigitValue(char c);

}  // namespace zolt
