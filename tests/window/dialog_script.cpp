/*
 * Drives modal dialogs from queued steps while the code that opened them is still waiting for an
 * answer. A timer keeps firing inside the dialog's own event loop; Poll looks at the active modal
 * widget, records what it shows and then takes the next step from the queue for its kind. Prompts
 * and message boxes have separate queues, so the order between the two kinds does not matter.
 * Steps must be queued before the call that opens the dialog, since that call returns after the
 * answer.
 */
#include "tests/window/dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zolt::testing {
namespace {

// Compares the whole caption, so a translated or shortened text is not found and gives nullptr.
QAbstractButton* ButtonCalled(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Returns the captions in the order of the child widgets and, when asked, also stores the default
// button's caption.
QStringList ButtonTexts(QWidget* dialog, QString* default_button = nullptr) {
  QStringList texts;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    // A hidden button is not something a user could see or click, so it is left out of the record.
    if (!button->isVisible()) continue;
    texts << button->text();
    if (default_button != nullptr && button->isDefault()) *default_button = button->text();
  }
  return texts;
}

// Runs before any answer is given, so text and selection are those the prompt opened with. A
// missing label or edit field leaves empty values.
SeenPrompt SeePrompt(QInputDialog& dialog) {
  auto* edit = dialog.findChild<QLineEdit*>();
  auto* label = dialog.findChild<QLabel*>();
  SeenPrompt seen;
  seen.title = dialog.windowTitle();
  seen.label = label != nullptr ? label->text() : QString();
  seen.word_wrap = label != nullptr && label->wordWrap();
  seen.text = edit != nullptr ? edit->text() : QString();
  seen.selected = edit != nullptr ? edit->selectedText() : QString();
  seen.max_length = edit != nullptr ? edit->maxLength() : 0;
  seen.buttons = ButtonTexts(&dialog, &seen.default_button);
  seen.geometry = dialog.geometry();
  seen.label_geometry = label != nullptr ? label->geometry() : QRect();
  seen.edit_geometry = edit != nullptr ? edit->geometry() : QRect();
  seen.font = dialog.font();
  return seen;
}

}  // namespace

DialogScript::DialogScript() {
  timer_.setInterval(10);
  // The timer is a member, so the connection to this object ends with it.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void DialogScript::Type(const QString& text) { prompt_steps_.push_back({Action::kType, text}); }
void DialogScript::Cancel() { prompt_steps_.push_back({Action::kCancel, {}}); }
void DialogScript::PressEnter() { prompt_steps_.push_back({Action::kEnter, {}}); }
void DialogScript::PressEscape() { prompt_steps_.push_back({Action::kEscape, {}}); }
void DialogScript::CloseDialog() { prompt_steps_.push_back({Action::kClose, {}}); }
void DialogScript::PressEnterAtMessage() { message_steps_.push_back(MessageAction::kEnter); }
void DialogScript::PressEscapeAtMessage() { message_steps_.push_back(MessageAction::kEscape); }

void DialogScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // No dialog yet, or one not yet shown: the next tick tries again, so the geometry is read from a
  // visible dialog.
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    AnswerMessage(*box);
  } else if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
    AnswerPrompt(*dialog);
  }
}

void DialogScript::AnswerMessage(QMessageBox& box) {
  // Recorded first, because the answer closes the box.
  messages.push_back(
      {box.windowTitle(), box.text(), box.icon(), ButtonTexts(&box), box.geometry()});
  MessageAction action = MessageAction::kClickOk;
  if (!message_steps_.empty()) {
    action = message_steps_.front();
    message_steps_.pop_front();
  }
  if (action == MessageAction::kEnter) {
    QTest::keyClick(&box, Qt::Key_Return);
  } else if (action == MessageAction::kEscape) {
    QTest::keyClick(&box, Qt::Key_Escape);
  } else if (QAbstractButton* ok = ButtonCalled(&box, "OK")) {
    ok->click();
  }
}

// The order is record, take the step, run before_answer, act. With nothing queued the prompt is
// counted as unexpected and cancelled, so the test does not hang in it.
void DialogScript::AnswerPrompt(QInputDialog& dialog) {
  prompts.push_back(SeePrompt(dialog));
  Step step{Action::kCancel, {}};
  if (prompt_steps_.empty()) {
    ++unexpected_prompts;
  } else {
    step = prompt_steps_.front();
    // Taken off the queue before acting, so a prompt opened as a consequence finds the step after
    // it.
    prompt_steps_.pop_front();
  }
  if (before_answer) before_answer();
  auto* edit = dialog.findChild<QLineEdit*>();
  switch (step.action) {
    case Action::kType:
      // Replaces the whole text whatever was selected.
      edit->setText(step.text);
      ButtonCalled(&dialog, "OK")->click();
      break;
    case Action::kCancel:
      ButtonCalled(&dialog, "Abbrechen")->click();
      break;
    case Action::kEnter:
      QTest::keyClick(edit, Qt::Key_Return);
      break;
    case Action::kEscape:
      QTest::keyClick(edit, Qt::Key_Escape);
      break;
    case Action::kClose:
      dialog.close();
      break;
  }
}

}  // namespace zolt::testing
