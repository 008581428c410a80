// "Clear": the window's drawing is erased and the pane hidden and emptied.
#pragma once
#include "ui/platform.h"

namespace zolt {

void ClearAll(Platform& platform);

}  // namespace zolt
