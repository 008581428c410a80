#include "ui/qt/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "ui/qt/screen_centre.h"
#include "ui/qt/title_measure.h"

namespace zolt::qt {
namespace {

// The prompts' rule keeps the box's title whole too; a short message would otherwise leave
// Qt's own title bar on Wayland room for two letters.
void FitTitle(QMessageBox& box, const QString& title) {
  // A message box sizes itself from its layout on every show; a spacer across it is the
  // minimum it keeps.
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  const int width = TitleContentWidth(box, title);
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  layout->rowCount(), 0, 1, layout->columnCount());
}

}  // namespace

void MessageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  FitTitle(box, title);
  CentreOnScreen(box);
  box.exec();
}

}  // namespace zolt::qt
