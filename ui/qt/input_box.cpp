#include "ui/qt/input_box.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/line_edit_accessible.h"
#include "ui/qt/screen_centre.h"
#include "ui/qt/title_measure.h"

namespace zolt::qt {
namespace {

// Wide enough for the window manager to show the whole caption in the title bar.
void FitCaption(QInputDialog& dialog, const QString& caption) {
  // The dialog's layout sets its own minimum size, so the width is asked of the label; word
  // wrap then breaks the prompt only where the wider label needs it.
  auto* label = dialog.findChild<QLabel*>();
  const int label_width = TitleContentWidth(dialog, caption, dialog.sizeHint().width());
  if (label == nullptr || label_width <= 0) return;
  label->setMinimumWidth(label_width);
  // The label's own size hint wraps at a narrower width and would leave empty lines.
  label->setFixedHeight(label->heightForWidth(label_width));
}

}  // namespace

QString InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                 const QString& default_text) {
  InstallLineEditAccessible();
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  QString label = prompt;
  label.replace(QChar('\r'), QChar('\n'));
  // A line break at the very end closes the last line and opens none of its own.
  if (label.endsWith(QChar('\n'))) label.chop(1);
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
  FitCaption(dialog, caption);
  CentreOnScreen(dialog);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : default_text;
}

}  // namespace zolt::qt
