// What the C++ side asks of the page's JavaScript. The page never calls into the program: it
// only queues the clicks, and the calls marked "awaits" suspend the program (Asyncify) until
// the page has an answer.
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

// Awaits the page's first layout; the view's size in CSS pixels then.
void AwaitFirstLayout();
int ViewWidth();
int ViewHeight();

// Awaits the next click; the command its control names.
Command NextClick();
// The next click already queued; kNone when none waits.
Command TakeClick();
// Awaits one turn of the browser's event loop: it paints and queues the user's input.
void YieldToBrowser();
// The window goes away and the page says that ZOLT has ended.
void ShowEnded();

// Awaits the prompt's answer: the edited text, or `default_text` when it was cancelled.
std::string AskInPage(const std::string& caption, const std::string& prompt,
                      const std::string& default_text);
// Awaits the message box's "OK".
void TellInPage(const std::string& text);

void AppendToPane(const std::string& lines);
void ClearPane();
void ShowPane(bool shown);

void DrawOnSurface(int x, int y, const std::string& text);
void ClearSurface();
void Announce(const std::string& text);

// The browser language's decimal separator; the page reads it again when the language changes.
std::string PageDecimalSeparator();
// performance.now(), in milliseconds.
double PageMilliseconds();

}  // namespace zolt::web
