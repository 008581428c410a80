// "Permutationen" with 8 through the real window, from the prompt's "OK" to the last line in
// the widget, against one insert of the same text into a plain QPlainTextEdit. Then the peak
// memory of a program after either, each measured in a process of its own.
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <fstream>
#include <optional>

#include "algorithms/permutations.h"
#include "app/zolt_u.h"
#include "bench/bench_support.h"
#include "tests/window/dialog_script.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kListingLines = 40323;

// The listing, answered "8" at its prompt; returns the seconds from "OK" to the last line.
std::optional<double> ListEight(zolt::TForm1& form) {
  zolt::testing::DialogScript script;
  script.Type("8");
  Clock::time_point ok;
  script.before_answer = [&] { ok = Clock::now(); };
  QTest::mouseClick(form.Button(7), Qt::LeftButton);
  QCoreApplication::processEvents();
  if (form.RichEdit1()->document()->blockCount() != kListingLines) return std::nullopt;
  return std::chrono::duration<double>(Clock::now() - ok).count();
}

void Listing(benchmark::State& state, zolt::TForm1* form) {
  for (auto _ : state) {
    const std::optional<double> seconds = ListEight(*form);
    if (!seconds) {
      state.SkipWithError("lines missing");
      break;
    }
    state.SetIterationTime(*seconds);
  }
}

void OneInsert(benchmark::State& state, QPlainTextEdit* plain, QString text) {
  for (auto _ : state) {
    plain->clear();
    QCoreApplication::processEvents();
    state.SetIterationTime(zolt::bench::SecondsOf([&] {
      plain->appendPlainText(text);
      QCoreApplication::processEvents();
    }));
    if (plain->document()->blockCount() != kListingLines) state.SkipWithError("lines missing");
  }
}

QPlainTextEdit* NewPlainLike(zolt::TForm1& form) {
  auto* plain = new QPlainTextEdit(&form);
  zolt::bench::SetUpLikeThePane(*plain);
  plain->setGeometry(form.RichEdit1()->geometry());
  plain->show();
  return plain;
}

// The peak resident size of this process so far, in kB.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == "VmHWM:" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

QString ListingText(zolt::TForm1& form) {
  ListEight(form);
  QString text = form.RichEdit1()->Lines().join('\n');
  form.RichEdit1()->Clear();
  return text;
}

// Collects the listing's lines into one text, as cheaply as a text can be held.
class TextPane : public zolt::OutputPane {
 public:
  void Clear() override { text.clear(); }
  void Add(const std::string& line) override {
    if (!text.empty()) text += '\n';
    text += line;
  }
  void Show() override {}
  void Hide() override {}

  std::string text;
};

// Runs one case and prints its peak memory. The insert's text is made first, without a
// second widget, so that the one insert is all the baseline program holds beyond the window.
int MeasureMemory(zolt::TForm1& form, const QString& which) {
  if (which == "listing") {
    ListEight(form);
  } else {
    QString text;
    {
      TextPane pane;
      zolt::ListPermutations(pane, 8);
      text = QString::fromStdString(pane.text);
    }
    QPlainTextEdit* plain = NewPlainLike(form);
    plain->appendPlainText(text);
    QCoreApplication::processEvents();
  }
  std::printf("%ld\n", PeakKilobytes());
  return 0;
}

long PeakOfChild(const QString& which) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {"--memory=" + which});
  child.waitForFinished(-1);
  return child.readAllStandardOutput().trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv) {
  zolt::bench::UseOffscreenUnlessChosen();
  QApplication application(argc, argv);
  zolt::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 2 && arguments[1].startsWith("--memory=")) {
    return MeasureMemory(form, arguments[1].mid(9));
  }

  const QString text = ListingText(form);
  QPlainTextEdit* plain = NewPlainLike(form);
  plain->hide();
  benchmark::RegisterBenchmark("PermutationListing", Listing, &form)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RegisterBenchmark("OneInsertOfTheListing",
                               [&](benchmark::State& state) {
                                 form.RichEdit1()->Hide();
                                 plain->show();
                                 OneInsert(state, plain, text);
                                 plain->hide();
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::Initialize(&argc, argv);
  zolt::bench::RatioReporter reporter("PermutationListing", "OneInsertOfTheListing");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const long listing = PeakOfChild("listing");
  const long insert = PeakOfChild("insert");
  std::printf("peak memory after the listing: %ld kB, after one insert: %ld kB, ratio %.3f\n",
              listing, insert, static_cast<double>(listing) / static_cast<double>(insert));
  return 0;
}
