// Measures what a dialog's title needs, for PromptWidth.
#pragma once

#include <QString>

#include "ui/qt/prompt_width.h"

class QWidget;

namespace zolt::qt {

// The caption's advances in the dialog's bold title font and, where Qt draws the title bar
// itself (Wayland), in the fonts of that bar; the font scale and the screen's available
// width. The content width is left to the caller.
PromptWidthInput MeasureTitle(const QWidget& dialog, const QString& caption);

}  // namespace zolt::qt
