/*
 * Turns a caption into the layout width that lets the title bar show it whole. The caption is
 * measured in the dialog's bold font and, under Wayland, in the application's font too;
 * PromptWidth combines the results, and the layout's margins come off at the end.
 */
#include "ui/qt/title_measure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/qt/prompt_width.h"
#include "ui/qt/screen_centre.h"

namespace zolt::qt {
namespace {

// Under Wayland Qt draws the title bar itself unless the compositor offers to; a wider
// dialog does no harm where it does.
void MeasureDrawnTitle(const QString& caption, PromptWidthInput& input) {
  // Both drawn widths stay 0 here, so PromptWidth adds no room for a drawn title.
  if (!QGuiApplication::platformName().startsWith("wayland")) return;
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(kDrawnTitlePixelSize);
  input.drawn_title_pixels = QFontMetrics(drawn).horizontalAdvance(caption);
  input.drawn_title_centred_pixels =
      QFontMetrics(QGuiApplication::font()).horizontalAdvance(caption);
}

PromptWidthInput MeasureTitle(const QWidget& dialog, const QString& caption) {
  const QScreen* screen = ScreenOf(dialog);
  QFont title_font = dialog.font();
  title_font.setBold(true);
  PromptWidthInput input;
  input.caption_characters = static_cast<int>(caption.size());
  input.caption_bold_pixels = QFontMetrics(title_font).horizontalAdvance(caption);
  // For example, 120 pixels per inch give 1.25.
  input.font_scale = dialog.logicalDpiX() / 96.0;
  // PromptWidth takes 0 as no upper limit.
  input.screen_width = screen != nullptr ? screen->availableGeometry().width() : 0;
  MeasureDrawnTitle(caption, input);
  return input;
}

}  // namespace

int TitleContentWidth(const QWidget& dialog, const QString& caption, int content_width) {
  const QLayout* layout = dialog.layout();
  if (layout == nullptr) return 0;
  PromptWidthInput input = MeasureTitle(dialog, caption);
  input.content_width = content_width;
  const QMargins margins = layout->contentsMargins();
  // A 400 pixel dialog with margins of 11 on both sides leaves 378.
  return PromptWidth(input) - margins.left() - margins.right();
}

}  // namespace zolt::qt
