// Places a dialog in the middle of the screen its parent is on, rather than over the parent.
#pragma once

class QScreen;
class QWidget;

namespace zolt::qt {

// The screen `dialog` opens on: its parent's, else the primary one; null without a screen.
const QScreen* ScreenOf(const QWidget& dialog);

// Sizes `dialog` to its contents and moves it to the centre of its screen's available area.
void CentreOnScreen(QWidget& dialog);

}  // namespace zolt::qt
