/*
 * Builds the desktop window from the design table and hands clicks to the command shell. The
 * constructor places the controls as designed; the first show then fits them to the screen, starts
 * the watch for the demo's origin and asks to be maximised. The pane is made on demand and takes
 * the slot kept for it. The control list and the rectangle lists share the design table's order,
 * so one index serves all of them.
 */
#include "app/zolt_u.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "shell/application_title.h"
#include "shell/window_activation.h"
#include "shell/window_design.h"
#include "ui/qt/text.h"

namespace zolt {

TForm1* Form1 = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

namespace {

QColor Colour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QPushButton* NewButton(std::string_view caption, QWidget* parent) {
  auto* button = new QPushButton(qt::ToQt(caption), parent);
  // Opaque to its edges, so no number of the demo peeks out at a rounded corner.
  button->setAutoFillBackground(true);
  return button;
}

QString Title() {
  return qt::ToQt(ApplicationTitle(qt::FromQt(QCoreApplication::applicationFilePath())));
}

// Needs a rectangle for each entry of controls; a null entry, the pane before it is made, is
// skipped.
void Place(const std::vector<QWidget*>& controls, const std::vector<Rect>& rects) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = rects[i];
    if (controls[i] != nullptr) controls[i]->setGeometry(r.left, r.top, r.width, r.height);
  }
}

QFont WindowFont() {
  QFont font(qt::ToQt(kFontFamily));
  font.setBold(kFontBold);
  font.setPixelSize(kDesignFontPixels);
  return font;
}

}  // namespace

// Members are initialised in the header's declaration order: platform_ takes pane_ and shell_
// takes platform_, so that order must be kept.
TForm1::TForm1(QWidget* parent)
    : qt::Form(WindowFont(), parent),
      Bevel1(new QFrame(this)),
      pane_([this] { return MakePane(); }),
      platform_(*this, pane_, Title()),
      demo_origin_(*this),
      shell_(platform_, [this] { return DemoOrigin(); }) {
  setWindowTitle(qt::ToQt(kWindowCaption));
  SetColor(Colour(kDesignColour));

  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->lower();
  BuildControls();
  Place(controls_, Layout());

  resize(kDesignClientSize.width, kDesignClientSize.height);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // resize sets the client area, but move positions the window's frame, so the centring uses the
    // outer design size.
    QRect outer(0, 0, kDesignOuterSize.width, kDesignOuterSize.height);
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());
  }
}

// The pane has no widget yet: it takes its place in the tab order when it is made.
void TForm1::BuildControls() {
  for (const ControlDesign& design : kWindowControls) {
    QWidget* control = nullptr;
    if (design.kind == ControlKind::kPane) pane_index_ = controls_.size();
    if (design.kind == ControlKind::kBevel) control = Bevel1;
    if (design.kind == ControlKind::kButton) {
      auto* button = NewButton(design.caption, this);
      connect(button, &QPushButton::clicked, this,
              [this, command = design.command] { shell_.Click(command); });
      control = button;
    }
    if (control != nullptr) control->setObjectName(qt::ToQt(design.name));
    // The pane's null is stored too; without it every later control would slip one index against
    // the design table.
    controls_.push_back(control);
  }
  QWidget* previous = nullptr;
  for (const size_t index : TabOrder()) {
    if (controls_[index] == nullptr) continue;
    if (previous != nullptr) setTabOrder(previous, controls_[index]);
    previous = controls_[index];
  }
}

qt::PaneWidget* TForm1::MakePane() {
  auto* pane = new qt::PaneWidget(this);
  pane->setObjectName(qt::ToQt(kWindowControls[pane_index_].name));
  controls_[pane_index_] = pane;
  Place(controls_, Layout());
  const std::vector<size_t> order = TabOrder();
  // With the order 2, 0, 1 and the pane at index 0, BuildControls has linked 2 to 1; here at is 1,
  // and the pane goes in right after control 2.
  const auto at =
      static_cast<size_t>(std::find(order.begin(), order.end(), pane_index_) - order.begin());
  if (at > 0) {
    setTabOrder(controls_[order[at - 1]], pane);
  } else if (order.size() > 1) {
    setTabOrder(pane, controls_[order[1]]);
  }
  return pane;
}

std::vector<Rect> TForm1::Layout() const {
  return fit_.controls.empty() ? DesignLayout().controls : fit_.controls;
}

qt::PaneWidget* TForm1::RichEdit1() { return &pane_.Widget(); }

QPushButton* TForm1::Button(int number) const {
  return findChild<QPushButton*>("Button" + QString::number(number), Qt::FindDirectChildrenOnly);
}

void TForm1::Click(std::string_view control) { shell_.Click(ControlNamed(control).command); }

void TForm1::showEvent(QShowEvent* event) {
  qt::Form::showEvent(event);
  // Qt's own activation event comes again after every dialog under a window manager and
  // never without one; the first show is the one moment that happens exactly once.
  if (!activated_) {
    // Set before the activation runs, so a show event arriving during it cannot start a second
    // one.
    activated_ = true;
    FormActivate();
  }
}

void TForm1::FormActivate() {
  std::optional<Screen> on;
  if (const QScreen* screen = this->screen()) {
    // The rounding takes a fractional density to the nearest whole number, 95.6 to 96. Without a
    // screen, on stays empty.
    on = Screen{{screen->size().width(), screen->size().height()},
                static_cast<int>(std::lround(screen->logicalDotsPerInch()))};
  }
  Activation activation = ActivateWindow(on, {width(), height()});
  SetColor(Colour(activation.colour));
  ApplyFit(activation.fit);
  // The watch must be listening before the maximise request below, because the resize that answers
  // the request can fix the origin.
  demo_origin_.Start(activation.demo_origin);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::ApplyFit(const Fit& fit) {
  if (fit.controls.empty()) return;
  // Stored before placing, since Layout reads fit_; a pane made later gets its fitted rectangle
  // from there too.
  fit_ = fit;
  Place(controls_, Layout());
  // Starting from the current font keeps its family and weight; only the pixel size changes.
  QFont scaled = font();
  scaled.setPixelSize(fit_.font_pixels);
  setFont(scaled);
}

// The command running now (only the demo lets events through) goes on to its end; the
// window closes when the event loop ends after it.
void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the window does not by itself end the event loop, as main turns off quitting on the
  // last window closed. An ignored event leaves the window open.
  if (shell_.End()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zolt
