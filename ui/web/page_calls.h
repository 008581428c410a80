// What the platform asks of the page's JavaScript. The page calls into the program only to say
// that the view has a new size (app/web/view_turns.cpp): it queues the clicks, and the calls
// marked "awaits" suspend the program (Asyncify) until the page has an answer.
#pragma once
#include <string>

namespace zolt::web {

// Awaits one turn of the browser's event loop: it paints and queues the user's input.
void YieldToBrowser();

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
