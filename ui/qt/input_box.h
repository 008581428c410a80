// The modal prompt: a caption, a word-wrapped prompt, an edit field with the default text.
#pragma once
#include <QString>

class QWidget;

namespace zolt::qt {

// Shows the prompt centred on the screen, the default text all selected, at most 255
// characters, "OK" for Enter and "Abbrechen" for Esc. A carriage return in `prompt` starts
// a new line. Returns the edited text on "OK", otherwise `default_text` unchanged.
QString InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                 const QString& default_text);

}  // namespace zolt::qt
