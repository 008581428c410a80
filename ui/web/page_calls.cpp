#include "ui/web/page_calls.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// Every call goes to the object the page hands to the module as `page` (page/page.js).
// Strings cross as UTF-8; those coming back are allocated with malloc and freed here.

// clang-format off
EM_JS(void, zolt_set_title, (const char* caption), {
  Module.page.setTitle(UTF8ToString(caption));
});
EM_JS(void, zolt_add_control, (const char* name, int kind, const char* caption, int command), {
  Module.page.addControl(UTF8ToString(name), kind, UTF8ToString(caption), command);
});
EM_JS(void, zolt_place_control, (const char* name, int left, int top, int width, int height), {
  Module.page.placeControl(UTF8ToString(name), left, top, width, height);
});
EM_JS(void, zolt_set_font, (int pixels), { Module.page.setFont(pixels); });
EM_JS(void, zolt_set_colour, (int red, int green, int blue), {
  Module.page.setColour(red, green, blue);
});
EM_JS(void, zolt_set_client_size, (int width, int height), {
  Module.page.setClientSize(width, height);
});
EM_ASYNC_JS(void, zolt_await_first_layout, (), { await Module.page.firstLayout(); });
EM_JS(int, zolt_view_width, (), { return Module.page.viewWidth(); });
EM_JS(int, zolt_view_height, (), { return Module.page.viewHeight(); });
EM_ASYNC_JS(int, zolt_next_click, (), { return await Module.page.nextClick(); });
EM_JS(int, zolt_take_click, (), { return Module.page.takeClick(); });
EM_ASYNC_JS(void, zolt_yield, (), { await Module.page.yieldOnce(); });
EM_JS(void, zolt_show_ended, (), { Module.page.showEnded(); });
EM_ASYNC_JS(char*, zolt_input_box, (const char* caption, const char* prompt, const char* text), {
  const answer = await Module.page.inputBox(UTF8ToString(caption), UTF8ToString(prompt),
                                            UTF8ToString(text));
  return allocateUTF8(answer);
});
EM_ASYNC_JS(void, zolt_show_message, (const char* text), {
  await Module.page.showMessage(UTF8ToString(text));
});
EM_JS(void, zolt_pane_append, (const char* lines), { Module.page.paneAppend(UTF8ToString(lines)); });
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

void SetPageTitle(const std::string& caption) { zolt_set_title(caption.c_str()); }

void AddControl(const ControlDesign& design) {
  zolt_add_control(std::string(design.name).c_str(), static_cast<int>(design.kind),
                   std::string(design.caption).c_str(), static_cast<int>(design.command));
}

void PlaceControl(const std::string& name, Rect rect) {
  zolt_place_control(name.c_str(), rect.left, rect.top, rect.width, rect.height);
}

void SetWindowFont(int pixels) { zolt_set_font(pixels); }
void SetWindowColour(Rgb colour) { zolt_set_colour(colour.red, colour.green, colour.blue); }
void SetClientSize(int width, int height) { zolt_set_client_size(width, height); }

void AwaitFirstLayout() { zolt_await_first_layout(); }
int ViewWidth() { return zolt_view_width(); }
int ViewHeight() { return zolt_view_height(); }

Command NextClick() { return static_cast<Command>(zolt_next_click()); }
Command TakeClick() { return static_cast<Command>(zolt_take_click()); }
void YieldToBrowser() { zolt_yield(); }
void ShowEnded() { zolt_show_ended(); }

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
