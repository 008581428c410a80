// The commands "Konvert" and "Rekonvert": prompt, convert, report; neither can fail.
#pragma once
#include "ui/platform.h"

namespace zolt {

// Asks for a base and a non-negative number and reports its digits in that base.
void ToBaseCommand(Platform& platform);
// Asks for a base and a digits text and reports its decimal value.
void FromBaseCommand(Platform& platform);

}  // namespace zolt
