/*
 * Answers a screen reader's questions about a QLineEdit from one object that is widget, text and
 * editable text interface together. Qt gets the object from LineEditFactory and reaches its two
 * text sides through interface_cast. The object holds no copy of the text: reads go to the live
 * field, with the content filtered by Readable(), and the three editing calls meet in Replace().
 * Offsets count QString's UTF-16 units, and an end offset is exclusive.
 */
#include "ui/qt/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace zolt::qt {
namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // The caller gets a bare void*, so each cast must first move the pointer to the matching base;
  // plain `this` would address the wrong part of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Readable();
    return QAccessibleWidget::text(kind);
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return state;
  }

  // The text interface.
  QString text(int start, int end) const override { return Readable().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Readable().size()); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = Edit()->selectionEnd();
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // A line edit has one selection at most, so only index 0 counts. Qt wants a length, not an end:
  // 2 to 5 selects 3 characters.
  void setSelection(int index, int start, int end) override {
    if (index == 0) Edit()->setSelection(start, end - start);
  }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  // One field, one font: the whole text is one run of the same attributes.
  QString attributes(int offset, int* start, int* end) const override {
    // The offset just behind the last character is still valid: with 5 characters, 0 to 5 give the
    // run 0 to 5, while -1 and 6 give -1 for both ends.
    const int count = characterCount();
    *start = offset < 0 || offset > count ? -1 : 0;
    *end = offset < 0 || offset > count ? -1 : count;
    return {};
  }
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override {
    // The interface speaks in screen coordinates, the field in its own.
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int /*end*/) override { Edit()->setCursorPosition(start); }

  // The editable text interface.
  void deleteText(int start, int end) override { Replace(start, end, {}); }
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override { Replace(start, end, text); }

 private:
  QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(widget()); }
  // A password's characters are not for reading out.
  QString Readable() const {
    // In every other echo mode the text reads as empty, so characterCount() is 0 too.
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
  }
  void Replace(int start, int end, const QString& text) {
    QString changed = Edit()->text();
    // Deleting passes an empty text, inserting an empty range. On "abcdef", replacing 1 to 3 with
    // "X" gives "aXdef" and leaves the caret at 2, behind the new text.
    changed.replace(start, end - start, text);
    Edit()->setText(changed);
    Edit()->setCursorPosition(start + static_cast<int>(text.size()));
  }
};

// Measured from the caret, which Qt places with the field's scrolling already applied.
QRect LineEditAccessible::characterRect(int offset) const {
  // The text as painted, mask characters included, so that the widths match the screen.
  const QString shown = Edit()->displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(Edit()->font());
  const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caret_x = metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
  // With the caret at x 40 before character 4 and characters 8 wide, character 1 starts at 40 + 8
  // - 32 = 16.
  const int left = caret.x() + metrics.horizontalAdvance(shown.left(offset)) - caret_x;
  const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                    caret.height());
  return {Edit()->mapToGlobal(local.topLeft()), local.size()};
}

QAccessibleInterface* LineEditFactory(const QString& class_name, QObject* object) {
  // A null result lets Qt go on to the next factory.
  if (class_name != QLatin1String("QLineEdit")) return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit != nullptr ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace

void InstallLineEditAccessible() { QAccessible::installFactory(LineEditFactory); }

}  // namespace zolt::qt
