// Places a dialog in the middle of the screen its parent is on, rather than over the parent.
#pragma once

class QWidget;

namespace zolt::qt {

// Sizes `dialog` to its contents and moves it to the centre of its screen's available area.
void CentreOnScreen(QWidget& dialog);

}  // namespace zolt::qt
