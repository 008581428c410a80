#include "ui/platform_wrapper.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

// Records every operation that reaches it, with what it was given.
class Calls : public ScriptedPlatform {
 public:
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    calls += "I(" + caption + "," + prompt + "," + default_text + ")";
    return "42";
  }
  void ShowMessage(const std::string& text) override { calls += "M(" + text + ")"; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    calls +=
        "T(" + std::to_string(x) + "," + std::to_string(y) + "," + text + "," + alternative + ")";
  }
  void Repaint() override { calls += "R"; }
  void ProcessMessages() override { calls += "P"; }
  uint32_t TickCount() override {
    calls += "C";
    return 7;
  }
  void ReportDone(const std::string& spoken) override { calls += "D(" + spoken + ")"; }
  void Quit() override { calls += "Q"; }

  std::string calls;
};

TEST(PlatformWrapperTest, PassesEveryOperationOnUnchanged) {
  Calls target;
  target.separator = ";";
  PlatformWrapper wrapper(target);
  EXPECT_EQ(wrapper.InputBox("a", "b", "c"), "42");
  wrapper.ShowMessage("m");
  wrapper.TextOut(3, 4, "5", "fünf");
  wrapper.Repaint();
  wrapper.ProcessMessages();
  EXPECT_EQ(wrapper.TickCount(), 7u);
  wrapper.ReportDone("r");
  wrapper.Quit();
  EXPECT_EQ(target.calls, "I(a,b,c)M(m)T(3,4,5,fünf)RPCD(r)Q");
  EXPECT_EQ(wrapper.DecimalSeparator(), ";");
  EXPECT_EQ(&wrapper.Pane(), &target.pane);
  EXPECT_EQ(&wrapper.target(), &target);
}

}  // namespace
}  // namespace zolt
