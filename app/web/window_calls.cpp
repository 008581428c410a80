/*
 * Carries window requests from C++ to the page's JavaScript. Each macro body calls one function on
 * Module.page, and the wrappers in zolt::web turn strings, enums and bools into the pointers and
 * ints that can cross, and click numbers back into a Command. Only the wait for the next click
 * suspends the program; the other calls return directly.
 */
#include "app/web/window_calls.h"

#include <emscripten/emscripten.h>

// Every call goes to the object the page hands to the module as `page` (page/page.js).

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
EM_JS(void, zolt_set_phone_arrangement, (int phone), {
  Module.page.setPhoneArrangement(phone !== 0);
});
EM_JS(void, zolt_set_figure_font, (int pixels), { Module.page.setFigureFont(pixels); });
EM_JS(int, zolt_view_width, (), { return Module.page.viewWidth(); });
EM_JS(int, zolt_view_height, (), { return Module.page.viewHeight(); });
// Awaiting the promise suspends the C++ stack until the page delivers a click, which leaves the
// page free to call zolt_view_changed meanwhile.
EM_ASYNC_JS(int, zolt_next_click, (), { return await Module.page.nextClick(); });
EM_JS(int, zolt_take_click, (), { return Module.page.takeClick(); });
EM_JS(void, zolt_show_ended, (), { Module.page.showEnded(); });
// clang-format on

namespace zolt::web {

void SetPageTitle(const std::string& caption) { zolt_set_title(caption.c_str()); }

void AddControl(const ControlDesign& design) {
  // Both enums cross as their numeric values, so the page must use the same numbers. The temporary
  // strings last until the call returns, and UTF8ToString has copied the text by then.
  zolt_add_control(std::string(design.name).c_str(), static_cast<int>(design.kind),
                   std::string(design.caption).c_str(), static_cast<int>(design.command));
}

void PlaceControl(const std::string& name, Rect rect) {
  zolt_place_control(name.c_str(), rect.left, rect.top, rect.width, rect.height);
}

void SetWindowFont(int pixels) { zolt_set_font(pixels); }
void SetWindowColour(Rgb colour) { zolt_set_colour(colour.red, colour.green, colour.blue); }
void SetClientSize(int width, int height) { zolt_set_client_size(width, height); }
void SetPhoneArrangement(bool phone) { zolt_set_phone_arrangement(phone ? 1 : 0); }
void SetFigureFont(int pixels) { zolt_set_figure_font(pixels); }

int ViewWidth() { return zolt_view_width(); }
int ViewHeight() { return zolt_view_height(); }

Command NextClick() { return static_cast<Command>(zolt_next_click()); }
// The page must answer with kNone's number when its queue is empty: the draining loop in
// app/web/main.cpp stops only on that value.
Command TakeClick() { return static_cast<Command>(zolt_take_click()); }
void ShowEnded() { zolt_show_ended(); }

}  // namespace zolt::web
