#include "ui/qt/font_config_warm_up.h"

#include <system_error>

#ifdef ZOLT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zolt::qt {

FontConfigWarmUp::FontConfigWarmUp() {
#ifdef ZOLT_HAVE_FONTCONFIG
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt loads fontconfig itself on the first paint, as it would anyway.
  }
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() { Finish(); }

void FontConfigWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace zolt::qt
