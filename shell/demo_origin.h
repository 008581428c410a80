// When the demo's origin is fixed, and from which client area. A window manager that
// maximises the window reports the maximised size; without a window manager, or under one
// that ignores the request, no such report comes, and once a short wait is over the client
// area the window really has is taken instead. The first of these fixes the origin for the
// whole run: neither a later resize by the user nor a late maximise moves it.
#pragma once
#include <optional>

#include "ui/platform.h"

namespace zolt {

struct ClientSize {
  int width = 0;
  int height = 0;

  bool operator==(const ClientSize&) const = default;
};

// A third of the client width and half its height, truncated.
Point DemoOriginOf(ClientSize client);

class DemoOriginDecision {
 public:
  // `requested` is the client size the window had when it asked to be maximised.
  explicit DemoOriginDecision(ClientSize requested) : requested_(requested) {}

  // The window system resized the window to `client`. It counts as the maximise when the
  // window is in the maximised state and no longer has the size it asked for.
  void Resized(ClientSize client, bool maximised_state);
  // The wait for a maximise is over; `client` is the area the window has now.
  void WaitOver(ClientSize client);
  // The origin; when nothing has fixed it yet, `client`, the area the window has now, does.
  Point Origin(ClientSize client);

  bool Fixed() const { return origin_.has_value(); }

 private:
  void Fix(ClientSize client);

  ClientSize requested_;
  std::optional<Point> origin_;
};

}  // namespace zolt
