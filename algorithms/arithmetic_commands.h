// The commands "Summe", "Produkt", "Potenz " and "GGT": prompt, compute under the guard, report.
#pragma once
#include "ui/platform.h"

namespace zolt {

void SumCommand(Platform& platform);
void ProductCommand(Platform& platform);
// A finite base beyond the double range escapes as FloatOverflow, before the exponent prompt.
void PowerCommand(Platform& platform);
void GcdCommand(Platform& platform);

}  // namespace zolt
