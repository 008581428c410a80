#include "ui/qt/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include "ui/qt/prompt_width.h"
#include "ui/qt/screen_centre.h"

namespace zolt::qt {
namespace {

// The prompts' rule keeps the box's title whole too; a short message would otherwise leave
// Qt's own title bar on Wayland room for two letters.
void FitTitle(QMessageBox& box, const QString& title) {
  const QScreen* screen = ScreenOf(box);
  QFont title_font = box.font();
  title_font.setBold(true);
  PromptWidthInput input;
  input.caption_characters = static_cast<int>(title.size());
  input.caption_bold_pixels = QFontMetrics(title_font).horizontalAdvance(title);
  input.font_scale = box.logicalDpiX() / 96.0;
  input.screen_width = screen != nullptr ? screen->availableGeometry().width() : 0;
  if (QGuiApplication::platformName().startsWith("wayland")) {
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(kDrawnTitlePixelSize);
    input.drawn_title_pixels = QFontMetrics(drawn).horizontalAdvance(title);
    input.drawn_title_centred_pixels =
        QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
  }
  // A message box sizes itself from its layout on every show; a spacer across it is the
  // minimum it keeps.
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  const QMargins margins = layout->contentsMargins();
  const int width = PromptWidth(input) - margins.left() - margins.right();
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
