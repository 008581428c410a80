// The program's one window: the column of command buttons and the output pane, built from the
// window's design table, each click handed to the command shell.
#pragma once
#include <QFrame>
#include <QPushButton>
#include <string_view>
#include <vector>

#include "app/demo_origin_watch.h"
#include "shell/command_shell.h"
#include "shell/fit_to_screen.h"
#include "ui/platform.h"
#include "ui/qt/form.h"
#include "ui/qt/pane_on_demand.h"
#include "ui/qt/pane_widget.h"
#include "ui/qt/qt_platform.h"

namespace zolt {

class TForm1 : public qt::Form {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Colours the window, fits it to the screen and maximises it; runs once, when the window
  // is first shown.
  void FormActivate();

  // One per button: runs what the design gives the button to run.
  void Button1Click() { Click("Button1"); }
  void Button2Click() { Click("Button2"); }
  void Button3Click() { Click("Button3"); }
  void Button4Click() { Click("Button4"); }
  void Button5Click() { Click("Button5"); }
  void Button6Click() { Click("Button6"); }
  void Button7Click() { Click("Button7"); }
  void Button8Click() { Click("Button8"); }
  void Button9Click() { Click("Button9"); }
  void Button10Click() { Click("Button10"); }
  void Button11Click() { Click("Button11"); }

  // The tip of the demo's figure: a third of the client width, half its height, of the
  // client area the window settled on after it asked to be maximised.
  Point DemoOrigin() { return demo_origin_.Origin(); }
  // The fit applied at activation; empty before.
  const Fit& AppliedFit() const { return fit_; }
  qt::QtPlatform& platform() { return platform_; }

  // The button the design names Button<number>.
  QPushButton* Button(int number) const;
  // The output pane, made now if no command has used it yet.
  qt::PaneWidget* RichEdit1();
  QFrame* Bevel1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Click(std::string_view control);
  void BuildControls();
  qt::PaneWidget* MakePane();
  // Where the controls stand now: as designed until the activation has fitted them.
  std::vector<Rect> Layout() const;
  void ApplyFit(const Fit& fit);

  std::vector<QWidget*> controls_;  // in the design's order; the pane is null until made
  size_t pane_index_ = 0;
  qt::PaneOnDemand pane_;
  qt::QtPlatform platform_;
  DemoOriginWatch demo_origin_;
  CommandShell shell_;
  Fit fit_;
  bool activated_ = false;
};

// The window, for the whole run; global like the form designer's.
extern TForm1* Form1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace zolt
