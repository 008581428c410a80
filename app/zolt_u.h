// The program's one window: the column of command buttons, the output pane, and the shell
// that runs each command to its end and reports what it lets escape.
#pragma once
#include <QFrame>
#include <QPushButton>
#include <functional>

#include "app/demo_origin_watch.h"
#include "app/fit_to_screen.h"
#include "ui/platform.h"
#include "ui/qt/form.h"
#include "ui/qt/pane_widget.h"
#include "ui/qt/qt_platform.h"

namespace zolt {

class TForm1 : public qt::Form {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Colours the window, fits it to the screen and maximises it; runs once, when the window
  // is first shown.
  void FormActivate();

  // One per button: runs its command to its end ("Ende" only asks the event loop to end).
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();

  // The tip of the demo's figure: a third of the client width, half its height, of the
  // client area the window settled on after it asked to be maximised.
  Point DemoOrigin() { return demo_origin_.Origin(); }
  // The fit applied at activation; empty before.
  const Fit& AppliedFit() const { return fit_; }
  qt::QtPlatform& platform() { return platform_; }

  // The design, in the order of Fit::controls.
  static Design DesignLayout();

  qt::PaneWidget* RichEdit1;
  QFrame* Bevel1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QPushButton* Button10;
  QPushButton* Button11;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs one command; whatever it lets escape is reported in a message box, never rethrown.
  void Run(const std::function<void(Platform&)>& command) noexcept;
  void FitToScreen();
  std::vector<QWidget*> Controls() const;

  qt::QtPlatform platform_;
  Fit fit_;
  DemoOriginWatch demo_origin_;
  bool activated_ = false;
  int running_commands_ = 0;
};

// The window, for the whole run; global like the form designer's.
extern TForm1* Form1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace zolt
