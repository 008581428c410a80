/*
 * Checks that lines added to a batched pane wait until an operation lets the user see or act, and
 * then reach the front end in one write. A scripted front end lies beneath the BatchedPlatform, so
 * the tests add lines through batched.Pane() and read what arrived in front_end.pane. One
 * parameterised test takes the operations singly; the rest cover line order, the pane's capacity
 * and Clear. The front end is declared before the platform built on it, and so outlives it.
 */
#include "shell/batched_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

// Notes how many lines the front end's pane had been written when each operation reached it.
class LinesSeen : public ScriptedPlatform {
 public:
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    Note();
    return ScriptedPlatform::InputBox(caption, prompt, default_text);
  }
  void ShowMessage(const std::string& text) override {
    Note();
    ScriptedPlatform::ShowMessage(text);
  }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    Note();
    ScriptedPlatform::TextOut(x, y, text, alternative);
  }
  void Repaint() override {
    Note();
    ScriptedPlatform::Repaint();
  }
  void ProcessMessages() override {
    Note();
    ScriptedPlatform::ProcessMessages();
  }
  uint32_t TickCount() override {
    Note();
    return ScriptedPlatform::TickCount();
  }
  void ReportDone(const std::string& spoken) override {
    Note();
    ScriptedPlatform::ReportDone(spoken);
  }
  void Quit() override {
    Note();
    ScriptedPlatform::Quit();
  }

  // One entry for each noted call, in call order. It stays empty for operations that are not
  // overridden here, such as DecimalSeparator and those on the pane itself.
  std::vector<size_t> lines_seen;

 private:
  // The overrides call this before the base operation, so the count shows what was already written
  // when the call arrived, not what was written after it.
  void Note() { lines_seen.push_back(pane.lines.size()); }
};

struct OperationCase {
  const char* name;
  std::function<void(Platform&)> operation;
  // True if the operation must push the waiting lines out; false if they must go on waiting.
  bool flushes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OperationCase. A failure then shows the case's name.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class BatchedPlatformTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(BatchedPlatformTest, WritesTheWaitingLinesBeforeTheUserCanSeeOrActAndOnlyThen) {
  LinesSeen front_end;
  BatchedPlatform batched(front_end);
  batched.Pane().Add("eins");
  batched.Pane().Add("zwei");
  // Shows that Add alone writes nothing, so whatever the pane holds later came from the operation.
  EXPECT_TRUE(front_end.pane.lines.empty());
  GetParam().operation(batched);
  const std::vector<std::string> written =
      GetParam().flushes ? std::vector<std::string>{"eins", "zwei"} : std::vector<std::string>{};
  EXPECT_EQ(front_end.pane.lines, written);
  // A flush that came after the forwarded call would leave the right lines in the pane but show 0
  // here instead of 2. For the pane's own operations the list is empty and only the checks around
  // this one count.
  for (const size_t seen : front_end.lines_seen) EXPECT_EQ(seen, written.size());
  // Two waiting lines must cost one write, not two.
  EXPECT_EQ(front_end.pane.writes, GetParam().flushes ? 1 : 0);
}

// The last three cases show the user nothing: two only ask for a value, and PaneAdd merely puts a
// third line behind the two that wait.
INSTANTIATE_TEST_SUITE_P(
    Operations, BatchedPlatformTest,
    ::testing::Values(
        OperationCase{"InputBox", [](Platform& p) { p.InputBox("Titel", "Frage", "1"); }, true},
        OperationCase{"ShowMessage", [](Platform& p) { p.ShowMessage(" Fehler-Abbruch "); }, true},
        OperationCase{"TextOut", [](Platform& p) { p.TextOut(1, 2, "3", "drei"); }, true},
        OperationCase{"Repaint", [](Platform& p) { p.Repaint(); }, true},
        OperationCase{"ProcessMessages", [](Platform& p) { p.ProcessMessages(); }, true},
        OperationCase{"ReportDone", [](Platform& p) { p.ReportDone("Bericht"); }, true},
        OperationCase{"Quit", [](Platform& p) { p.Quit(); }, true},
        OperationCase{"PaneShow", [](Platform& p) { p.Pane().Show(); }, true},
        OperationCase{"PaneHide", [](Platform& p) { p.Pane().Hide(); }, true},
        OperationCase{"TickCount", [](Platform& p) { p.TickCount(); }, false},
        OperationCase{"DecimalSeparator", [](Platform& p) { p.DecimalSeparator(); }, false},
        OperationCase{"PaneAdd", [](Platform& p) { p.Pane().Add("drei"); }, false}));

TEST(BatchedPaneTest, ManyLinesReachTheFrontEndInOneWriteInTheirOrder) {
  ScriptedPlatform front_end;
  BatchedPlatform batched(front_end);
  std::vector<std::string> lines;
  // Room for the 1000 numbered lines and the empty one after them.
  lines.reserve(1001);
  for (int i = 0; i < 1000; ++i) lines.push_back("\tZeile " + std::to_string(i));
  lines.emplace_back("");  // an empty line is a line too
  for (const std::string& line : lines) batched.Pane().Add(line);
  batched.ProcessMessages();
  batched.ProcessMessages();  // nothing waits: nothing is written
  EXPECT_EQ(front_end.pane.lines, lines);
  EXPECT_EQ(front_end.pane.writes, 1);
}

// The limit counts lines that still wait, so the caller gets PaneFull from the Add that does not
// fit and not from a later flush.
TEST(BatchedPaneTest, AFullPaneRefusesTheLineAtOnceAndKeepsTheOthers) {
  ScriptedPlatform front_end;
  front_end.pane.capacity = 9;
  BatchedPlatform batched(front_end);
  batched.Pane().Add("abc");   // 4 with its line break
  batched.Pane().Add("defg");  // 9
  // Even an empty line needs 1 for its line break, which would make 10 of 9.
  EXPECT_THROW(batched.Pane().Add(""), PaneFull);
  // Flushes the two accepted lines; the refused one must have left no trace among them.
  batched.ReportDone("");
  EXPECT_EQ(front_end.pane.lines, (std::vector<std::string>{"abc", "defg"}));
}

TEST(BatchedPaneTest, ClearDropsTheWaitingLinesAndEmptiesThePane) {
  ScriptedPlatform front_end;
  front_end.pane.capacity = 9;
  BatchedPlatform batched(front_end);
  batched.Pane().Add("alt");
  // Moves "alt" into the front end's pane, so that Clear meets one written line and one waiting
  // line.
  batched.Repaint();
  batched.Pane().Add("wart");  // the pane is full now
  batched.Pane().Clear();
  batched.Pane().Add("neu");
  // "neu" takes 4 and "Raum" 5, together exactly 9. If Clear still counted either the written or
  // the waiting line, one of these two calls would throw.
  batched.Pane().Add("Raum");  // the room is whole again after Clear
  batched.ProcessMessages();
  EXPECT_EQ(front_end.pane.lines, (std::vector<std::string>{"neu", "Raum"}));
}

}  // namespace
}  // namespace zolt
