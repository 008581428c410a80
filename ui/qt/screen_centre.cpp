/*
 * Picks a dialog's screen through its parent and centres the dialog there.
 */
#include "ui/qt/screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zolt::qt {

const QScreen* ScreenOf(const QWidget& dialog) {
  const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget() : &dialog;
  return anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget& dialog) {
  const QScreen* screen = ScreenOf(dialog);
  if (screen == nullptr) return;
  // Must precede the frame, which is centred using the dialog's final size; without a screen,
  // neither size nor position changes.
  dialog.adjustSize();
  QRect frame(QPoint(0, 0), dialog.size());
  frame.moveCenter(screen->availableGeometry().center());
  dialog.move(frame.topLeft());
}

}  // namespace zolt::qt
