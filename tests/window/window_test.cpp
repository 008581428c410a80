// The window through its real widgets and dialogs, on an offscreen screen of 1280 x 1024.
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt_german.h"
#include "tests/window/dialog_script.h"
#include "tests/window/window_fixture.h"
#include "ui/output_pane.h"

namespace zolt::testing {

// Runs the program's commands through real button clicks and scripted dialogs, then checks the
// pane's lines, the drawings, the message boxes and the window's geometry. init gives each test,
// and each row of a data-driven test, its own activated window and script. Answers are queued in
// the order the prompts will appear, since a click returns only after its command has finished. To
// act in the middle of a demo, a test arms WhenDrawn first and then starts the demo, whose pauses
// let the timer fire.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = ShownWindow();
    QVERIFY(form_ != nullptr);
    script_ = std::make_unique<DialogScript>();
  }
  // Runs after a failed test as well, so what one test changes here does not reach the next.
  void cleanup() {
    script_.reset();
    form_.reset();
    // The default locale belongs to the whole process, not to the window: the test that switches
    // it to American English would otherwise pass it on to the tests after it.
    QLocale::setDefault(QLocale::system());
  }

  void startsWithTheDesignLooks() {
    // A window of its own, never shown: the one from init is already activated, which has changed
    // its colour and fitted its font and controls to the screen.
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString("ZOLT, Rekursive Algorithmen"));
    QCOMPARE(form.Color(), QColor(166, 202, 240));
    QCOMPARE(form.font().family(), QString("Arial"));
    QVERIFY(form.font().bold());
    QCOMPARE(form.font().pixelSize(), 13);
    const QStringList captions = {"Clear",   "Demo",    "Summe",         "Produkt",
                                  "Potenz ", "GGT",     "Permutationen", "Hanoi-Türme",
                                  "Ende",    "Konvert", "Rekonvert"};
    const QList<QPushButton*> buttons = {form.Button(1),  form.Button(2), form.Button(3),
                                         form.Button(4),  form.Button(5), form.Button(6),
                                         form.Button(7),  form.Button(8), form.Button(9),
                                         form.Button(10), form.Button(11)};
    // Captions and buttons are paired by position, so both lists must stay in the same order. The
    // texts are compared exactly, including the blank at the end of "Potenz ".
    for (int i = 0; i < buttons.size(); ++i) {
      QCOMPARE(buttons[i]->text(), captions[i]);
      QCOMPARE(buttons[i]->font(), form.font());
    }
    QCOMPARE(form.Bevel1->frameShadow(), QFrame::Sunken);
    QVERIFY(form.RichEdit1()->isHidden());
    QVERIFY(form.RichEdit1()->Lines().isEmpty());
    QVERIFY(form.RichEdit1()->isReadOnly());
    QCOMPARE(form.RichEdit1()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(form.RichEdit1()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(form.RichEdit1()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(form.RichEdit1()->font(), form.font());
    // The pane keeps the application's ordinary background for text fields and does not take on
    // the window's colour.
    QCOMPARE(form.RichEdit1()->viewport()->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
  }

  void tabOrderFollowsTheDesign() {
    // Not simply the order of the numbers: the pane comes between Button8 and Button9, and Button7
    // is last.
    const QList<QWidget*> expected = {form_->Button(1),  form_->Button(2),   form_->Button(3),
                                      form_->Button(4),  form_->Button(5),   form_->Button(6),
                                      form_->Button(8),  form_->RichEdit1(), form_->Button(9),
                                      form_->Button(10), form_->Button(11),  form_->Button(7)};
    QWidget* widget = expected.front();
    for (QWidget* next : expected.mid(1)) {
      // The focus chain also holds widgets that are not listed here, such as the window itself, so
      // they are skipped. The chain is a ring, so the search ends at the latest when it is back at
      // the widget it started from.
      do {
        widget = widget->nextInFocusChain();
      } while (!expected.contains(widget));
      QCOMPARE(widget, next);
    }
  }

  void activationRunsOnlyOnce() {
    // The values the first activation has set; everything below tries to make it run again.
    const QRect button1 = form_->Button(1)->geometry();
    const QFont font = form_->font();
    const Point origin = form_->DemoOrigin();
    form_->RichEdit1()->SetCapacity(1);  // every command's report now escapes as a failure
    script_->Type("1000");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(script_->prompts.size(), size_t{1});
    QCOMPARE(script_->messages.size(), size_t{1});
    // An activation event sent by hand, followed by a real hide and show: two ways in which the
    // window could be activated a second time.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &activate);
    form_->hide();
    form_->show();
    form_->showNormal();  // the user restores and resizes it
    form_->resize(600, 400);
    // Lets the events of the restore and the resize arrive before the geometry is read.
    QTest::qWait(50);
    // The controls keep the place they had on the full screen, although the window is now only 600
    // x 400.
    QCOMPARE(form_->Button(1)->geometry(), button1);
    QCOMPARE(form_->font(), font);
    QCOMPARE(form_->DemoOrigin(), origin);
    QCOMPARE(form_->Color(), QColor(140, 160, 180));
  }

  // Each row names a button by its object name and gives the title of the first prompt its command
  // must open; the test below runs once per row.
  void everyButtonRunsItsCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("first_prompt");
    QTest::newRow("Demo") << "Button2"
                          << "Rekursions-Tiefe (0..20)";
    QTest::newRow("Summe") << "Button3"
                           << "Rekursive Summen-Bildung";
    QTest::newRow("Produkt") << "Button4"
                             << "Rekursive Produkt-Bildung";
    QTest::newRow("Potenz") << "Button5"
                            << "Rekursive Potenzbildung";
    QTest::newRow("GGT") << "Button6"
                         << "Rekursive GGT-Bildung";
    QTest::newRow("Permutationen") << "Button7"
                                   << "Rekursive Permutationen";
    QTest::newRow("Hanoi-Türme") << "Button8"
                                 << "Rekursive Türme von Hanoi";
    QTest::newRow("Konvert") << "Button10"
                             << "Rekursive Zahlen-Konvertierung";
    QTest::newRow("Rekonvert") << "Button11"
                               << "Zahlen-Rekonvertierung";
  }
  void everyButtonRunsItsCommand() {
    QFETCH(QString, button);
    QFETCH(QString, first_prompt);
    script_->Type("0");  // the demo's shortest depth; every other command falls back
    // For commands that ask a second question; where there is none, the step simply stays unused
    // in the queue.
    script_->Cancel();
    QTest::mouseClick(form_->findChild<QPushButton*>(button), Qt::LeftButton);
    // Checked first because front() on an empty vector is undefined.
    QVERIFY(!script_->prompts.empty());
    QCOMPARE(script_->prompts.front().title, first_prompt);
  }

  void everyPromptShowsItsWholeCaptionCentredOnTheScreen() {
    // Button1 and Button9 are left out, as neither takes part in the prompts. One answer per click
    // is enough: the first prompt uses it up, so none is left over for the next command.
    for (QPushButton* button :
         {form_->Button(2), form_->Button(3), form_->Button(4), form_->Button(5), form_->Button(6),
          form_->Button(7), form_->Button(8), form_->Button(10), form_->Button(11)}) {
      script_->Type("0");  // the demo's shortest depth; every later prompt is cancelled
      QTest::mouseClick(button, Qt::LeftButton);
    }
    // Nine commands with at least one prompt each, and four further prompts from those that ask
    // more than once.
    QCOMPARE(script_->prompts.size(), size_t{13});
    const QRect screen = form_->screen()->availableGeometry();
    for (const SeenPrompt& prompt : script_->prompts) {
      const QString& name = prompt.title;
      QFont title_font = prompt.font;
      title_font.setBold(true);
      const int caption = QFontMetrics(title_font).horizontalAdvance(prompt.title);
      // On this 96 dpi screen: the bold caption with the title bar's icon and buttons.
      QVERIFY2(prompt.geometry.width() >= 7 * prompt.title.size() + 130, qPrintable(name));
      // The bound above only counts characters, for instance 7 * 24 + 130 = 298 for "Rekursive
      // Summen-Bildung"; this one takes the real width of the bold title.
      QVERIFY2(prompt.geometry.width() >= caption + 130, qPrintable(name));
      // center() is in whole pixels, so an odd and an even width can differ by one even when the
      // dialog is centred.
      QVERIFY2(std::abs(prompt.geometry.center().x() - screen.center().x()) <= 1, qPrintable(name));
      QVERIFY2(std::abs(prompt.geometry.center().y() - screen.center().y()) <= 1, qPrintable(name));
      QVERIFY2(prompt.label_geometry.bottom() < prompt.edit_geometry.top(), qPrintable(name));
      QVERIFY2(prompt.label_geometry.left() == prompt.edit_geometry.left(), qPrintable(name));
    }
    // Each label is as high as its lines: two for the demo, whose closing line break opens
    // no third, one for every other prompt. The last line needs no leading below it, which
    // Windows' fonts have and FreeType's often do not.
    const QFontMetrics metrics(script_->prompts.front().font);
    for (const SeenPrompt& prompt : script_->prompts) {
      const auto lines = static_cast<int>(prompt.label.count('\n') + 1);
      // For the demo's two lines that is one line spacing plus one font height; for a single line
      // it is the font height alone.
      const int needed = (lines - 1) * metrics.lineSpacing() + metrics.height();
      QVERIFY2(prompt.label_geometry.height() >= needed, qPrintable(prompt.title));
#ifdef Q_OS_WIN
      if (lines > 1) {
        // Applies only to the next check, and Continue lets the loop go on after it. If that check
        // should pass after all, Qt Test reports the unexpected pass as a failure, so the
        // condition has to stay as narrow as it is.
        QEXPECT_FAIL("",
                     "On Windows the label's height for its width leaves room for a third line "
                     "below the demo's two, which stand whole",
                     Continue);
      }
#endif
      // The upper bound: room for one more line would mean that the closing line break had opened
      // an empty one.
      QVERIFY2(
          prompt.label_geometry.height() < needed + metrics.lineSpacing(),
          qPrintable(prompt.title +
                     QString(": %1 px for %2 px").arg(prompt.label_geometry.height()).arg(needed)));
    }
  }

  void qtsOwnTextsAreGermanAndEnglishWithoutTheFile() {
    // Builds a new menu on each call, because the texts are looked up when the menu is created.
    // The caller owns that menu, hence the unique_ptr.
    const auto copy_action = [this] {
      std::unique_ptr<QMenu> menu(form_->RichEdit1()->createStandardContextMenu());
      QStringList texts;
      // Strips the mnemonic sign and the shortcut after the tab, so that "&Copy\tCtrl+C" becomes
      // "Copy".
      for (const QAction* action : menu->actions())
        texts << action->text().remove('&').section('\t', 0, 0);
      return texts;
    };
    // The English half must come first: the texts are loaded into the application, which outlives
    // this test's window, and cleanup does not take them out again.
    QVERIFY(!LoadQtGermanTexts(*qApp, "/nonexistent"));
    QVERIFY(copy_action().contains("Copy"));
    QVERIFY(LoadQtGermanTexts(*qApp));
    QVERIFY(copy_action().contains("Kopieren"));
    QVERIFY(copy_action().contains("Alles auswählen"));
    QCOMPARE(form_->platform().DecimalSeparator(), std::string(","));
  }

  void summeListsItsFiveLinesAfterARealPrompt() {
    script_->Type("1000");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(script_->prompts.size(), size_t{1});
    const SeenPrompt& prompt = script_->prompts.front();
    QCOMPARE(prompt.title, QString("Rekursive Summen-Bildung"));
    QCOMPARE(prompt.label, QString("Zahlen von 1 bis 1000"));
    QVERIFY(prompt.word_wrap);
    QCOMPARE(prompt.text, QString("10"));
    // The whole suggestion is selected, so a user's first keystroke replaces it.
    QCOMPARE(prompt.selected, QString("10"));
    QCOMPARE(prompt.max_length, 255);
    QCOMPARE(prompt.buttons, QStringList({"OK", "Abbrechen"}));
    QCOMPARE(prompt.default_button, QString("OK"));
    QVERIFY(form_->RichEdit1()->isVisible());
    // 1000 * 1001 / 2 = 500500. The report's blank lines hold one space each and count as lines,
    // which puts the result at index 3, where other tests look for it.
    QCOMPARE(form_->RichEdit1()->Lines(),
             QStringList({" ", "  Rekursive Summe der ersten 1000 Zahlen", " ",
                          "  1 + 2 + ... + 1000 = 500500", " "}));
    // Nothing waits in a batch once the command is over: the widget itself holds the lines.
    QCOMPARE(form_->RichEdit1()->document()->blockCount(), 5);
  }

  void aPromptLeftWithoutOkGivesItsDefault_data() {
    QTest::addColumn<int>("way");
    // The numbers only select the branch in the test below; the row names are what a failure
    // shows.
    QTest::newRow("Abbrechen") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close button") << 2;
    QTest::newRow("Enter, text untouched") << 3;
  }
  void aPromptLeftWithoutOkGivesItsDefault() {
    QFETCH(int, way);
    if (way == 0) script_->Cancel();
    if (way == 1) script_->PressEscape();
    if (way == 2) script_->CloseDialog();
    if (way == 3) script_->PressEnter();
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(script_->prompts.size(), size_t{1});
    // The suggestion 10 gives 10 * 11 / 2 = 55. value() yields an empty string for a missing line,
    // so a report that is too short fails the comparison instead of reading past the end.
    QCOMPARE(form_->RichEdit1()->Lines().value(3), QString("  1 + 2 + ... + 10 = 55"));
  }

  void aPromptShowsACarriageReturnAsALineBreak() {
    const QString typed = "Zeile eins\rZeile zwei\r\r";
    script_->Cancel();
    // Called directly, without a command; the call blocks until the script has answered.
    form_->platform().InputBox("Titel", typed.toStdString(), "x");
    // The last line break only closes the empty line before it.
    QCOMPARE(script_->prompts.front().label, QString("Zeile eins\nZeile zwei\n"));
  }

  void anOverflowInsideTheGuardShowsFehlerAbbruch() {
    // Both numbers can be read; it is the power, 1e600, that exceeds the largest double of about
    // 1.8e308. The failure therefore comes after both prompts, while the command is computing.
    script_->Type("1e300");
    script_->Type("2");
    QTest::mouseClick(form_->Button(5), Qt::LeftButton);
    QCOMPARE(script_->messages.size(), size_t{1});
    const SeenMessage& message = script_->messages.front();
    QCOMPARE(message.text, QString(" Fehler-Abbruch "));
    // The title comes from the program file, here the test's own.
    QCOMPARE(message.title, QString("zolt_window_tests"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QStringList({"OK"}));
    // A short message still leaves the title bar room for the whole title, as a prompt does.
    QVERIFY(message.geometry.width() >= 7 * message.title.size() + 130);
    // The failed command leaves no partial report and does not bring up the pane.
    QVERIFY(form_->RichEdit1()->Lines().isEmpty());
    QVERIFY(form_->RichEdit1()->isHidden());
  }

  void theMessageBoxAlsoClosesWithEnterAndEsc() {
    for (const bool enter : {true, false}) {
      script_->Type("1e300");
      script_->Type("2");
      // The key is queued before the click, as the message box opens and closes within it.
      enter ? script_->PressEnterAtMessage() : script_->PressEscapeAtMessage();
      QTest::mouseClick(form_->Button(5), Qt::LeftButton);
    }
    QCOMPARE(script_->messages.size(), size_t{2});
    // Both clicks have returned and no box is still open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void aFailureOutsideTheGuardIsReportedAndTheProgramGoesOn() {
    // Already too large for a double by itself, unlike 1e300 in the guarded case, so the command
    // stops at its first prompt and the message names the overflow.
    script_->Type("1e400");
    QTest::mouseClick(form_->Button(5), Qt::LeftButton);
    QCOMPARE(script_->prompts.size(), size_t{1});  // no exponent prompt
    QCOMPARE(script_->messages.size(), size_t{1});
    QCOMPARE(script_->messages.front().text, QString("Gleitkommaüberlauf."));
    QCOMPARE(script_->messages.front().title, QString("zolt_window_tests"));
    // A second command on the same window shows that the failure has left it usable.
    script_->Type("3");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    QCOMPARE(form_->RichEdit1()->Lines().value(3), QString("  1 + 2 + ... + 3 = 6"));
  }

  void clearHidesAndEmptiesThePaneAndErasesTheDrawing() {
    script_->Type("5");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);
    // Drawn straight through the platform, so that there is a drawing to erase besides the report
    // in the pane.
    form_->platform().TextOut(500, 300, "7", "sieben");
    QVERIFY(form_->RichEdit1()->isVisible());
    QTest::mouseClick(form_->Button(1), Qt::LeftButton);
    QVERIFY(form_->RichEdit1()->isHidden());
    QVERIFY(form_->RichEdit1()->Lines().isEmpty());
    QVERIFY(form_->Drawings().empty());
    QTest::mouseClick(form_->Button(1), Qt::LeftButton);  // on a fresh window: nothing changes
    QVERIFY(form_->RichEdit1()->isHidden());
  }

  void reportsUseTheLocalesDecimalSeparator() {
    // The test runs under LANG=de_DE.UTF-8.
    QCOMPARE(form_->platform().DecimalSeparator(), std::string(","));
    // Typed with a point but reported with the locale's comma: 2.5 * 2.5 = 6.25 appears as 6,25.
    script_->Type("2.5");
    script_->Type("2");
    QTest::mouseClick(form_->Button(5), Qt::LeftButton);
    QCOMPARE(form_->RichEdit1()->Lines().value(3), QString("  2,5^2 = 6,25"));

    // Changing the default locale sends no event by itself, so the test announces the change the
    // way each platform does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent changed(QEvent::LocaleChange);
#ifdef Q_OS_WIN
    // Windows announces it to every window itself, not through the application.
    QApplication::sendEvent(form_.get(), &changed);
#else
    QApplication::sendEvent(qApp, &changed);
#endif
    QCOMPARE(form_->platform().DecimalSeparator(), std::string("."));
  }

  void textIsOnTheScreenAtOnceAndBeneathThePane() {
    script_->Type("5");
    QTest::mouseClick(form_->Button(3), Qt::LeftButton);  // shows the pane
    const QRect pane = form_->RichEdit1()->geometry();
    // Both spots are derived from the pane's place after the report, because the pane has to be
    // visible before "beneath" means anything.
    const QPoint free_spot(pane.left() - 8, pane.bottom() + 40);  // below the buttons' column
    const QPoint in_pane = pane.center();
    form_->platform().TextOut(free_spot.x(), free_spot.y(), "88", "achtundachtzig");
    form_->platform().TextOut(in_pane.x(), in_pane.y(), "88", "achtundachtzig");
    // No event is processed in between: what the screen shows was painted by TextOut itself.
    const QImage screen = form_->screen()->grabWindow(form_->winId()).toImage();
    // The cell the two digits fill: their advance width by the font's height, starting at the
    // point given to TextOut.
    const QRect text(free_spot, QSize(QFontMetrics(form_->font()).horizontalAdvance("88"),
                                      QFontMetrics(form_->font()).height()));
    QVERIFY(InkIn(screen, text) > 0);
    // The corner of the cell still shows the window's colour, so the digits are drawn without a
    // box behind them.
    QCOMPARE(screen.pixelColor(text.topLeft()), QColor(140, 160, 180));
    const QRect hidden(in_pane, text.size());
    // The pane's own text would count as ink too; the check relies on the short report leaving the
    // middle of the pane empty.
    QCOMPARE(InkIn(screen, hidden), 0);
  }

  void aFullPaneRefusesTheLineAndKeepsTheOthers() {
    qt::PaneWidget& pane = *form_->RichEdit1();
    pane.SetCapacity(9);
    pane.Add("abc");   // 4 with its line break
    pane.Add("defg");  // 9
    // Even an empty line costs its line break: 9 + 1 = 10 is more than the capacity of 9.
    QVERIFY_THROWS_EXCEPTION(PaneFull, pane.Add(""));
    QCOMPARE(pane.Lines(), QStringList({"abc", "defg"}));
    // Clearing gives the room back, so lines can be added again.
    pane.Clear();
    pane.Add("");  // an empty first line is a line too, written before the next one comes
    pane.Add("x");
    QCOMPARE(pane.Lines(), QStringList({"", "x"}));
  }

  void aListingIntoAFullPaneBreaksOffWithFehlerAbbruch() {
    // Each listed line is a tab, eight letters and a line break, 10 in all, so fewer than a
    // hundred of the 40320 lines fit and the pane is full early in the listing.
    form_->RichEdit1()->SetCapacity(1000);
    script_->Type("8");
    QTest::mouseClick(form_->Button(7), Qt::LeftButton);
    QCOMPARE(script_->messages.size(), size_t{1});
    QCOMPARE(script_->messages.front().text, QString(" Fehler-Abbruch "));
    const QStringList lines = form_->RichEdit1()->Lines();
    // What was written before the failure stays: the heading takes indexes 0 to 2 and the first
    // permutation is at 3.
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines.value(3), QString("\tabcdefgh"));
    QVERIFY(form_->RichEdit1()->isVisible());
  }

  void permutationsOfEightListEveryLineInTheVisiblePane() {
    script_->Type("8");
    QTest::mouseClick(form_->Button(7), Qt::LeftButton);
    QVERIFY(form_->RichEdit1()->isVisible());
    // 8! = 40320 permutations and the three lines of the heading. Counting the document's blocks
    // shows that the widget itself holds them all.
    QCOMPARE(form_->RichEdit1()->document()->blockCount(), 40323);
    const QStringList lines = form_->RichEdit1()->Lines();
    QCOMPARE(lines.value(1), QString(" Permutationen von 8 Elementen = 40320"));
    QCOMPARE(lines.back(), QString("\thabcdefg"));
  }

  void aSummeClickedInADemoPauseReportsAndTheDemoFinishes() {
    // Answers are taken in the order the prompts open: the demo's depth first, then the sum's
    // prompt, which opens while the demo is still running.
    script_->Type("2");
    script_->Type("1000");
    WhenDrawn(1, [this] { QTest::mouseClick(form_->Button(3), Qt::LeftButton); });
    QTest::mouseClick(form_->Button(2), Qt::LeftButton);
    QCOMPARE(script_->prompts.size(), size_t{2});
    QCOMPARE(script_->prompts.back().title, QString("Rekursive Summen-Bildung"));
    QCOMPARE(form_->RichEdit1()->Lines().value(3), QString("  1 + 2 + ... + 1000 = 500500"));
    // The interruption has cost the demo nothing: depth 2 still gives all six numbers, 2, 1, 0
    // going down and 0, 1, 2 coming back.
    QVERIFY(DrawnOn(*form_) == DemoDrawings(form_->DemoOrigin(), 2));
  }

  void clearInADemoPauseErasesTheDrawingWhileLaterNumbersAppear() {
    script_->Type("2");
    size_t drawn_before_clear = 0;
    // A count the demo cannot reach at depth 2, so the comparison with 0 fails if the action never
    // ran.
    size_t drawn_after_clear = 99;
    WhenDrawn(2, [&] {
      drawn_before_clear = form_->Drawings().size();
      QTest::mouseClick(form_->Button(1), Qt::LeftButton);
      drawn_after_clear = form_->Drawings().size();
    });
    QTest::mouseClick(form_->Button(2), Qt::LeftButton);
    QVERIFY(drawn_before_clear > 0);
    QCOMPARE(drawn_after_clear, size_t{0});
    const std::vector<Drawn> all = DemoDrawings(form_->DemoOrigin(), 2);
    const std::vector<Drawn> after = DrawnOn(*form_);
    // With two of the six numbers drawn before the click, four must follow. This comparison also
    // has to come before the next one, which steps back that far from the end of the full list.
    QCOMPARE(after.size(), all.size() - drawn_before_clear);
    QVERIFY(std::equal(after.begin(), after.end(), all.end() - after.size()));
  }

 private:
  // Does `act` once, from within the demo's pauses, as soon as `count` numbers are drawn.
  void WhenDrawn(size_t count, std::function<void()> act) {
    // Owned by the window, so a timer whose count is never reached goes away with it.
    auto* poll = new QTimer(form_.get());
    // An interval of zero fires whenever the event loop is otherwise idle, so the action comes
    // soon after the number has been drawn.
    poll->setInterval(0);
    connect(poll, &QTimer::timeout, poll, [this, poll, count, act = std::move(act)] {
      // More than `count` numbers may be there by the time the timer fires, so callers should read
      // the actual number, not assume it.
      if (form_->Drawings().size() < count) return;
      // Stopped before the action, not after: a click in it can open a dialog with its own event
      // loop, where a running timer would fire again and repeat the action.
      poll->stop();
      // Deletion waits until control is back in the loop that called this function, not in a loop
      // nested inside the action, so the stored action stays alive while it runs.
      poll->deleteLater();
      act();
    });
    poll->start();
  }

  // Counts the dark pixels. bottom() and right() of a QRect still lie inside it, hence the
  // inclusive loops.
  static int InkIn(const QImage& image, const QRect& rect) {
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        // The window's colour (140, 160, 180) has a grey value of (140 * 11 + 160 * 16 + 180 * 5)
        // / 32 = 156 and a white pane 255, so neither background counts; only pixels near black
        // do.
        if (qGray(image.pixel(x, y)) < 60) ++ink;
      }
    }
    return ink;
  }

  std::unique_ptr<TForm1> form_;
  std::unique_ptr<DialogScript> script_;
};

}  // namespace zolt::testing

// The class is declared in a source file, so the moc output has to be included after it; without
// it the class would lack its meta-object, through which Qt Test finds the slots.
QTEST_MAIN(zolt::testing::WindowTest)
#include "window_test.moc"
