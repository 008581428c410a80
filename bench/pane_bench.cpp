// 40,320 lines added one at a time to the window's visible pane through the shell's batch,
// against one insert of the same text into a plain QPlainTextEdit of the same size and
// settings.
#include <QPlainTextEdit>
#include <QTest>

#include "app/zolt_u.h"
#include "bench/bench_support.h"
#include "shell/batched_platform.h"

namespace {

using zolt::bench::SecondsOf;

void AddEachLine(benchmark::State& state, zolt::TForm1* form) {
  const std::vector<std::string> lines = zolt::bench::TabAndEightLetters();
  zolt::qt::PaneWidget& pane = *form->RichEdit1();
  zolt::BatchedPane batch(pane);
  batch.Show();
  for (auto _ : state) {
    // Emptying the pane and handling the events that follow happen before the clock starts, so
    // removing the previous iteration's text isn't counted.
    batch.Clear();
    QCoreApplication::processEvents();
    state.SetIterationTime(SecondsOf([&] {
      for (const std::string& line : lines) batch.Add(line);
      batch.Flush();
      // Runs inside the timed part, so that work Qt has queued for the event loop, such as
      // repainting, counts towards the result.
      QCoreApplication::processEvents();
    }));
    if (pane.document()->blockCount() != 40320) state.SkipWithError("lines missing");
  }
}

void InsertAllAtOnce(benchmark::State& state, QPlainTextEdit* plain) {
  // `Joined` leaves out the final newline. With it the document would end in an extra empty block,
  // 40,321 instead of 40,320, and the check below would fail.
  const QString text = zolt::bench::Joined(zolt::bench::TabAndEightLetters());
  for (auto _ : state) {
    plain->clear();
    QCoreApplication::processEvents();
    state.SetIterationTime(SecondsOf([&] {
      plain->appendPlainText(text);
      QCoreApplication::processEvents();
    }));
    if (plain->document()->blockCount() != 40320) state.SkipWithError("lines missing");
  }
}

// What the pane would cost without its batch: one appendPlainText per line.
void AppendEachLine(benchmark::State& state, QPlainTextEdit* plain) {
  // The conversion to QString is done once up front, which keeps it out of the measured time.
  std::vector<QString> lines;
  for (const std::string& line : zolt::bench::TabAndEightLetters()) {
    lines.push_back(QString::fromStdString(line));
  }
  for (auto _ : state) {
    plain->clear();
    QCoreApplication::processEvents();
    state.SetIterationTime(SecondsOf([&] {
      for (const QString& line : lines) plain->appendPlainText(line);
      QCoreApplication::processEvents();
    }));
  }
}

}  // namespace

int main(int argc, char** argv) {
  zolt::bench::UseOffscreenUnlessChosen();
  QApplication application(argc, argv);
  zolt::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  QPlainTextEdit plain;
  zolt::bench::SetUpLikeThePane(plain);
  // Font and size decide how many lines are visible and must be painted, so both follow the
  // window.
  plain.setFont(form.font());
  plain.resize(form.RichEdit1()->size());
  plain.show();
  if (!QTest::qWaitForWindowExposed(&plain)) return 1;

  // Registered at run time because the cases need pointers to widgets that can exist only after
  // the QApplication; both widgets must outlive the run below.
  benchmark::RegisterBenchmark("PaneAddEachLine", AddEachLine, &form)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RegisterBenchmark("PlainInsertAllAtOnce", InsertAllAtOnce, &plain)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  // Appears only in the table, as its name starts with neither of the reporter's two.
  benchmark::RegisterBenchmark("PlainAppendEachLine", AppendEachLine, &plain)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  // Names are matched as prefixes, since the library appends suffixes such as "/iterations:10". A
  // case renamed above but not here loses the ratio line without any error. 30 ms against 20 ms
  // prints ratio 1.50.
  zolt::bench::RatioReporter reporter("PaneAddEachLine", "PlainInsertAllAtOnce");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
