// What the page's program asks of the page's JavaScript for its window, beside what the
// platform asks (ui/web/page_calls.h); the calls marked "awaits" suspend the program.
#pragma once
#include <string>

#include "shell/fit_to_screen.h"
#include "shell/window_design.h"

namespace zolt::web {

// The window: controls are added in the order the Tab key visits them.
void SetPageTitle(const std::string& caption);
void AddControl(const ControlDesign& design);
void PlaceControl(const std::string& name, Rect rect);
void SetWindowFont(int pixels);
void SetWindowColour(Rgb colour);
void SetClientSize(int width, int height);
// Whether the window shows the phone's arrangement; the page's dialogs follow it.
void SetPhoneArrangement(bool phone);
void SetFigureFont(int pixels);

// The view's size in CSS pixels.
int ViewWidth();
int ViewHeight();

// Awaits the next click; the command its control names.
Command NextClick();
// The next click already queued; kNone when none waits.
Command TakeClick();

// The window goes away and the page says that ZOLT has ended.
void ShowEnded();

}  // namespace zolt::web
