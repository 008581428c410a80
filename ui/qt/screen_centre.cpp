#include "ui/qt/screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zolt::qt {

void CentreOnScreen(QWidget& dialog) {
  const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget() : &dialog;
  const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  dialog.adjustSize();
  QRect frame(QPoint(0, 0), dialog.size());
  frame.moveCenter(screen->availableGeometry().center());
  dialog.move(frame.topLeft());
}

}  // namespace zolt::qt
