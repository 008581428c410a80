// What the window tests share: a shown, activated window and the expected demo drawings.
#pragma once
#include <QPoint>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "app/zolt_u.h"
#include "ui/qt/form.h"

namespace zolt::testing {

// A window shown as the program shows it, activated and maximised.
inline std::unique_ptr<TForm1> ShownWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
  QTest::qWait(50);  // the maximised size arrives as a window-system event
  return form;
}

struct Drawn {
  QString text;
  QPoint top_left;

  bool operator==(const Drawn&) const = default;
};

inline std::vector<Drawn> DrawnOn(const qt::Form& form) {
  std::vector<Drawn> drawn;
  for (const qt::DrawnText& d : form.Drawings()) drawn.push_back({d.text, d.top_left});
  return drawn;
}

// The demo's drawings from `depth` down to 0 and back up, tip at `origin`.
inline std::vector<Drawn> DemoDrawings(Point origin, int depth) {
  std::vector<Drawn> in;
  std::vector<Drawn> out;
  for (int k = depth; k >= 0; --k) {
    in.push_back({QString::number(k), QPoint(origin.x + 24 * k, origin.y - 8 * k)});
    out.insert(out.begin(), {QString::number(k), QPoint(origin.x + 24 * k, origin.y + 8 * k)});
  }
  in.insert(in.end(), out.begin(), out.end());
  return in;
}

}  // namespace zolt::testing
