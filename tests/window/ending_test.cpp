// How the program ends: "Ende" and the close button, idle and during a demo. Each test runs
// the application's event loop to its end.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tests/window/dialog_script.h"
#include "tests/window/window_fixture.h"

namespace zolt::testing {

class EndingTest : public QObject {
  Q_OBJECT

 private slots:
  // The click is sent from a timer because the request to end must arrive while exec() is running;
  // made earlier, it would have no loop to end.
  void endeEndsTheEventLoopWithExitCodeZero() {
    const std::unique_ptr<TForm1> form = ShownWindow();
    QVERIFY(form != nullptr);
    QTimer::singleShot(0, form.get(), [&] { QTest::mouseClick(form->Button(9), Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
  }

  void theCloseButtonEndsTheSameWay() {
    const std::unique_ptr<TForm1> form = ShownWindow();
    QVERIFY(form != nullptr);
    QTimer::singleShot(0, form.get(), [&] { form->close(); });
    QCOMPARE(QApplication::exec(), 0);
    // The test still owns the window, so closing hides it and it can be queried afterwards.
    QVERIFY(form->isHidden());
  }

  void endingInADemoPauseWaitsForTheDemoToFinish_data() {
    QTest::addColumn<bool>("by_close_button");
    QTest::newRow("Ende") << false;
    QTest::newRow("close button") << true;
  }
  void endingInADemoPauseWaitsForTheDemoToFinish() {
    QFETCH(bool, by_close_button);
    const std::unique_ptr<TForm1> form = ShownWindow();
    QVERIFY(form != nullptr);
    DialogScript script;
    script.Type("2");
    bool visible_after_end_request = false;
    std::vector<Drawn> drawn_when_loop_ended;
    QTimer::singleShot(0, form.get(), [&] {
      // This click returns when the whole demo is over, since the demo's pauses process events
      // inside it. The drawings are therefore read after its last step.
      QTest::mouseClick(form->Button(2), Qt::LeftButton);
      drawn_when_loop_ended = DrawnOn(*form);
    });
    // Fires in one of the demo's pauses, nested in the click above.
    QTimer::singleShot(500, form.get(), [&] {
      if (by_close_button) {
        form->close();
      } else {
        QTest::mouseClick(form->Button(9), Qt::LeftButton);
      }
    });
    // A command started after the end was asked for: its prompt closes at once, cancelled.
    QTimer::singleShot(900, form.get(), [&] {
      // Still visible 400 ms after the request: the end is waiting for the demo.
      visible_after_end_request = form->isVisible();
      QTest::mouseClick(form->Button(3), Qt::LeftButton);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(visible_after_end_request);
    // Depth 2 draws 2, 1, 0 and again 0, 1, 2, six numbers in all, none dropped by the early
    // request.
    QVERIFY(drawn_when_loop_ended == DemoDrawings(form->DemoOrigin(), 2));
    // The script saw the demo's prompt alone; the second closed before a poll could record it.
    QCOMPARE(script.prompts.size(), size_t{1});
    // The cancelled prompt gave the default 10, and 10 * 11 / 2 = 55.
    QCOMPARE(form->RichEdit1()->Lines().value(3), QString("  1 + 2 + ... + 10 = 55"));
  }
};

}  // namespace zolt::testing

QTEST_MAIN(zolt::testing::EndingTest)
#include "ending_test.moc"
