// The modal message box: the text, one "OK", no icon.
#pragma once
#include <QString>

class QWidget;

namespace zolt::qt {

// Shows `text` word-wrapped under `title`, centred on the screen; Enter and Esc press "OK".
void MessageBox(QWidget* parent, const QString& title, const QString& text);

}  // namespace zolt::qt
