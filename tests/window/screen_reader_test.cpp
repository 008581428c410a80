// What the window gives a screen reader, through Qt's accessibility interfaces: the pane's
// name, each report and each step of the demo as a notification, the focus left alone.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/window/dialog_script.h"
#include "tests/window/window_fixture.h"

namespace zolt::testing {

// Opens the real window, lets DialogScript answer its prompts and reads back what Qt's
// accessibility interfaces report. Every test starts from a fresh window and script, made in init
// and dropped in cleanup. Answers are queued before the click, because a click on a command button
// returns only when the command and its dialogs are over. Checks on the finished state follow the
// click; anything that exists only during a dialog or a demo pause is copied out from within it,
// by a hook or a timer.
class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = ShownWindow();
    QVERIFY(form_ != nullptr);
    // The script has to exist before the first click: its timer is what answers a modal dialog,
    // and an unanswered one would keep the click from returning.
    script_ = std::make_unique<DialogScript>();
  }
  void cleanup() {
    script_.reset();
    form_.reset();
  }

  void thePaneIsNamedAusgabeAndTheWindowByItsTitle() {
    QCOMPARE(Accessible(form_->RichEdit1())->text(QAccessible::Name), QString("Ausgabe"));
    QCOMPARE(Accessible(form_.get())->text(QAccessible::Name),
             QString("ZOLT, Rekursive Algorithmen"));
  }

  // Orca splits the field's line by its runs of text attributes before it speaks it; an empty
  // run left the suggestion out of the field's announcement.
  void thePromptsFieldGivesItsQuestionAndItsWholeSuggestionAsOneRun() {
    // The results live outside the hook because the field is gone once the prompt closes; the hook
    // only copies them and the comparisons wait until after the click.
    QString name;
    QString value;
    QString line;
    int run_start = -1;
    int run_end = -1;
    int selection_start = -1;
    int selection_end = -1;
    script_->before_answer = [&] {
      QAccessibleInterface* field =
          Accessible(QApplication::activeModalWidget()->findChild<QLineEdit*>());
      QAccessibleTextInterface* text = field->textInterface();
      name = field->text(QAccessible::Name);
      value = field->text(QAccessible::Value);
      // Asks for the run that covers offset 0 and receives its two ends.
      text->attributes(0, &run_start, &run_end);
      int line_start = 0;
      int line_end = 0;
      // The line's bounds have to be passed to the call, but only the returned text is compared.
      line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &line_start,
                                &line_end);
      text->selection(0, &selection_start, &selection_end);
    };
    script_->PressEnter();
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(name, QString("Zahlen von 1 bis 1000"));
    QCOMPARE(value, QString("10"));
    QCOMPARE(line, QString("10"));
    // End offsets are exclusive: "10" fills offsets 0 and 1, so one run over all of it is 0 to 2.
    // An empty run would give equal ends.
    QCOMPARE(std::pair(run_start, run_end), std::pair(0, 2));
    QCOMPARE(std::pair(selection_start, selection_end), std::pair(0, 2));
  }

  void aReportIsSaidAsANotificationAndTheFocusStaysOnItsButton() {
    // Sets the starting point for the last check, which shows that neither the prompt nor the
    // report has moved the focus elsewhere.
    form_->Button(3)->setFocus();
    script_->Type("10");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    const QString said = "Rekursive Summe der ersten 10 Zahlen. 1 + 2 + ... + 10 = 55";
    QCOMPARE(form_->RichEdit1()->LastReportSaid(), said);
    QCOMPARE(Notifications(), QStringList({said}));
    // The notification must be in the tree as soon as the click returns, but its becoming visible
    // may take further events, so this check retries for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(NotificationShowing(said), 2000);
    QCOMPARE(form_->focusWidget(), form_->Button(3));
  }

  void aLongListingIsSaidAsItsHeadingAndItsCount() {
    // 5! = 120 permutations, one line each: the announcement gives their number instead of reading
    // them out.
    script_->Type("5");
    QTest::mouseClick(form_->Button(7), Qt::LeftButton);
    QCOMPARE(form_->RichEdit1()->LastReportSaid(),
             QString("Permutationen von 5 Elementen = 120. 120 Zeilen"));
  }

  void eachReportReplacesTheOneBeforeAndAGuardedFailureSaysNoReport() {
    script_->Type("3");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    // 1e300 squared is 1e600, beyond the largest double of about 1.8e308, so the command ends in a
    // message box and produces no report.
    script_->Type("1e300");
    script_->Type("2");
    QTest::mouseClick(form_->Button(5), Qt::LeftButton);
    QCOMPARE(script_->messages.size(), size_t{1});
    // The message box speaks for itself; the earlier report is still the one in the tree.
    QCOMPARE(Notifications(),
             QStringList({"Rekursive Summe der ersten 3 Zahlen. 1 + 2 + ... + 3 = 6"}));
    script_->Type("4");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(Notifications(),
             QStringList({"Rekursive Summe der ersten 4 Zahlen. 1 + 2 + ... + 4 = 10"}));
  }

  void eachDrawnNumberHasItsAlternativeAtOnceAndClearRemovesThem() {
    form_->platform().TextOut(500, 300, "7", "sieben");
    QCOMPARE(form_->Alternatives(), QStringList({"sieben"}));
    QCOMPARE(Notifications(), QStringList({"sieben"}));
    QTest::mouseClick(form_->Button(1), Qt::LeftButton);
    QVERIFY(form_->Alternatives().isEmpty());
    QVERIFY(Notifications().isEmpty());
  }

  void theDemoSaysEveryStepInTheOrderItIsDrawn() {
    // Depth 1 gives four steps: the calls at levels 1 and 0, then the returns at levels 0 and 1.
    script_->Type("1");
    QTest::mouseClick(form_->Button(2), Qt::LeftButton);
    QCOMPARE(form_->Alternatives(), QStringList({"Aufruf Ebene 1", "Aufruf Ebene 0",
                                                 "Rückkehr Ebene 0", "Rückkehr Ebene 1"}));
    // A new demo starts with its own figure, as it starts with a clean window.
    script_->Type("0");
    QTest::mouseClick(form_->Button(2), Qt::LeftButton);
    QCOMPARE(form_->Alternatives(), QStringList({"Aufruf Ebene 0", "Rückkehr Ebene 0"}));
  }

  void clearInADemoPauseRemovesTheAlternativesDrawnSoFar() {
    script_->Type("1");
    QStringList before_clear;
    // Starts out non-empty, so the check for an empty list fails if the timer never fires.
    QStringList after_clear = {"not read"};
    // Armed before the demo's click, which blocks until the demo ends; the timer fires inside one
    // of its pauses. The test needs exactly the two calls to be drawn by then, which the
    // comparison of before_clear confirms.
    QTimer::singleShot(600, form_->Button(1), [&] {
      before_clear = form_->Alternatives();
      QTest::mouseClick(form_->Button(1), Qt::LeftButton);
      after_clear = form_->Alternatives();
    });
    QTest::mouseClick(form_->Button(2), Qt::LeftButton);
    QCOMPARE(before_clear, QStringList({"Aufruf Ebene 1", "Aufruf Ebene 0"}));
    QVERIFY(after_clear.isEmpty());
    QCOMPARE(form_->Alternatives(), QStringList({"Rückkehr Ebene 0", "Rückkehr Ebene 1"}));
  }

 private:
  // Qt keeps ownership of the returned interface, so callers must not delete it.
  static QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

  // The names of the notifications anywhere in the window's accessibility tree.
  QStringList Notifications() const {
    QStringList names;
    CollectNotifications(Accessible(form_.get()), names);
    return names;
  }
  // Walks the tree depth first, a node before its children, so the names come out in tree order.
  static void CollectNotifications(QAccessibleInterface* node, QStringList& names) {
    if (node == nullptr) return;
    if (node->role() == QAccessible::Notification) names.append(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) CollectNotifications(node->child(i), names);
  }
  // Looks only at the window's direct children, unlike CollectNotifications; the first
  // notification with the name decides.
  bool NotificationShowing(const QString& name) const {
    QAccessibleInterface* root = Accessible(form_.get());
    for (int i = 0; i < root->childCount(); ++i) {
      QAccessibleInterface* child = root->child(i);
      if (child->role() == QAccessible::Notification && child->text(QAccessible::Name) == name) {
        return !child->state().invisible;
      }
    }
    return false;
  }

  std::unique_ptr<TForm1> form_;
  std::unique_ptr<DialogScript> script_;
};

}  // namespace zolt::testing

QTEST_MAIN(zolt::testing::ScreenReaderTest)
#include "screen_reader_test.moc"
