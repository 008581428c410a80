#include "ui/qt/title_measure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/qt/screen_centre.h"

namespace zolt::qt {
namespace {

// Under Wayland Qt draws the title bar itself unless the compositor offers to; a wider
// dialog does no harm where it does.
void MeasureDrawnTitle(const QString& caption, PromptWidthInput& input) {
  if (!QGuiApplication::platformName().startsWith("wayland")) return;
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(kDrawnTitlePixelSize);
  input.drawn_title_pixels = QFontMetrics(drawn).horizontalAdvance(caption);
  input.drawn_title_centred_pixels =
      QFontMetrics(QGuiApplication::font()).horizontalAdvance(caption);
}

}  // namespace

PromptWidthInput MeasureTitle(const QWidget& dialog, const QString& caption) {
  const QScreen* screen = ScreenOf(dialog);
  QFont title_font = dialog.font();
  title_font.setBold(true);
  PromptWidthInput input;
  input.caption_characters = static_cast<int>(caption.size());
  input.caption_bold_pixels = QFontMetrics(title_font).horizontalAdvance(caption);
  input.font_scale = dialog.logicalDpiX() / 96.0;
  input.screen_width = screen != nullptr ? screen->availableGeometry().width() : 0;
  MeasureDrawnTitle(caption, input);
  return input;
}

}  // namespace zolt::qt
