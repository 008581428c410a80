#include "ui/qt/input_box.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/screen_centre.h"

namespace zolt::qt {

QString InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                 const QString& default_text) {
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  QString label = prompt;
  label.replace(QChar('\r'), QChar('\n'));
  dialog.setLabelText(label);
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Abbrechen");
  dialog.setTextValue(default_text);
  if (auto* text_label = dialog.findChild<QLabel*>()) text_label->setWordWrap(true);
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    edit->setMaxLength(255);
    edit->selectAll();
  }
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setDefault(true);
  }
  CentreOnScreen(dialog);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : default_text;
}

}  // namespace zolt::qt
