// Measures what a dialog's title needs of its width.
#pragma once

#include <QString>

class QWidget;

namespace zolt::qt {

// How wide the contents of `dialog`'s layout must be, within its margins, for the whole
// dialog to show `caption` whole in its title bar (PromptWidth), with `content_width` what
// the dialog's own layout asks for. 0 when the dialog has no layout.
int TitleContentWidth(const QWidget& dialog, const QString& caption, int content_width = 0);

}  // namespace zolt::qt
