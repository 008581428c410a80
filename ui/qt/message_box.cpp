#include "ui/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/qt/screen_centre.h"

namespace zolt::qt {

void MessageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  CentreOnScreen(box);
  box.exec();
}

}  // namespace zolt::qt
