// The one call the page makes into the program: the view has a new size, as a phone turns
// or a split screen moves. It returns at once, also while the program waits in a prompt or in
// a demo's pause, whose waits it leaves as they are.
#include <emscripten/emscripten.h>

#include "app/web/web_window.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zolt_view_changed() { zolt::web::ViewChanged(); }
