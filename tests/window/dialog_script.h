// Answers the program's real dialogs from a script: a timer finds the active modal widget and
// handles it as a user would, recording what it saw.
#pragma once
#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QInputDialog;

namespace zolt::testing {

struct SeenPrompt {
  QString title;
  QString label;
  QString text;      // the edit field's text when it opened
  QString selected;  // the part of it that was selected
  int max_length = 0;
  bool word_wrap = false;
  QStringList buttons;
  QString default_button;
  QRect geometry;  // of the dialog, as placed on the screen
  QRect label_geometry;
  QRect edit_geometry;
  QFont font;
};

struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QRect geometry;  // of the box, as placed on the screen
};

class DialogScript {
 public:
  DialogScript();

  // What the user does at the next prompt. A prompt with nothing queued is cancelled.
  void Type(const QString& text);  // replaces the text and clicks "OK"
  void Cancel();                   // clicks "Abbrechen"
  void PressEnter();               // Enter in the edit field, the text unchanged
  void PressEscape();              // Esc in the edit field
  void CloseDialog();              // the dialog's close button
  // What the user does at the next message box; without one, "OK" is clicked.
  void PressEnterAtMessage();
  void PressEscapeAtMessage();

  // Runs right before the prompt's answer is given, inside the dialog's event loop.
  std::function<void()> before_answer;

  std::vector<SeenPrompt> prompts;
  std::vector<SeenMessage> messages;
  int unexpected_prompts = 0;

 private:
  enum class Action { kType, kCancel, kEnter, kEscape, kClose };
  enum class MessageAction { kClickOk, kEnter, kEscape };
  struct Step {
    Action action;
    QString text;
  };

  void Poll();
  void AnswerMessage(QMessageBox& box);
  void AnswerPrompt(QInputDialog& dialog);

  QTimer timer_;
  std::deque<Step> prompt_steps_;
  std::deque<MessageAction> message_steps_;
};

}  // namespace zolt::testing
