#include "ui/web/page_calls.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// Every call goes to the object the page hands to the module as `page` (page/page.js).
// Strings cross as UTF-8; those coming back are allocated with malloc and freed here.

// clang-format off
// A turn of the browser takes a callback, not a promise: a demo's pause takes tens of thousands
// of turns, and every object less for each of them is less work for the collector that can
// hold a pause up. The module's link names it as an import that unwinds (ASYNCIFY_IMPORTS).
EM_JS(void, zolt_yield, (), { Asyncify.handleSleep(Module.page.yieldOnce); });
EM_ASYNC_JS(char*, zolt_input_box, (const char* caption, const char* prompt, const char* text), {
  const answer = await Module.page.inputBox(UTF8ToString(caption), UTF8ToString(prompt),
                                            UTF8ToString(text));
  return allocateUTF8(answer);
});
EM_ASYNC_JS(void, zolt_show_message, (const char* text), {
  await Module.page.showMessage(UTF8ToString(text));
});
EM_JS(void, zolt_pane_append, (const char* lines), {
  Module.page.paneAppend(UTF8ToString(lines));
});
EM_JS(void, zolt_pane_clear, (), { Module.page.paneClear(); });
EM_JS(void, zolt_pane_show, (int shown), { Module.page.paneShow(shown !== 0); });
EM_JS(void, zolt_draw_text, (int x, int y, const char* text), {
  Module.page.drawText(x, y, UTF8ToString(text));
});
EM_JS(void, zolt_clear_surface, (), { Module.page.clearSurface(); });
EM_JS(void, zolt_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
EM_JS(char*, zolt_decimal_separator, (), {
  return allocateUTF8(Module.page.decimalSeparator());
});
EM_JS(double, zolt_milliseconds, (), { return performance.now(); });
// clang-format on

namespace zolt::web {
namespace {

std::string Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

void YieldToBrowser() { zolt_yield(); }

std::string AskInPage(const std::string& caption, const std::string& prompt,
                      const std::string& default_text) {
  return Taken(zolt_input_box(caption.c_str(), prompt.c_str(), default_text.c_str()));
}

void TellInPage(const std::string& text) { zolt_show_message(text.c_str()); }

void AppendToPane(const std::string& lines) { zolt_pane_append(lines.c_str()); }
void ClearPane() { zolt_pane_clear(); }
void ShowPane(bool shown) { zolt_pane_show(shown ? 1 : 0); }

void DrawOnSurface(int x, int y, const std::string& text) { zolt_draw_text(x, y, text.c_str()); }
void ClearSurface() { zolt_clear_surface(); }
void Announce(const std::string& text) { zolt_announce(text.c_str()); }

std::string PageDecimalSeparator() { return Taken(zolt_decimal_separator()); }
double PageMilliseconds() { return zolt_milliseconds(); }

}  // namespace zolt::web
