#pragma once

#include <thread>

namespace zolt::qt {

// Fontconfig reads its configuration and its font caches the first time Qt lays out a text,
// a noticeable part of the start, all of it before the window can paint. Begun on a thread of its
// own while the window is built, it is ready by the first paint. Where Qt finds its fonts
// without fontconfig, this does nothing.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp(FontConfigWarmUp&&) = delete;
  FontConfigWarmUp& operator=(FontConfigWarmUp&&) = delete;

  // Returns once fontconfig is ready. Called before the window is shown: a paint that found it
  // still loading would load a second configuration of its own.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace zolt::qt
