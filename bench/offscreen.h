// The Qt benchmarks and tools run on Qt's offscreen platform unless the caller chose one.
#pragma once
#include <QtGlobal>

namespace zolt::bench {

// The offscreen platform unless QT_QPA_PLATFORM names one (a display under Xvfb, say).
inline void UseOffscreenUnlessChosen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace zolt::bench
