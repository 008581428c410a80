/*
 * Forwards each pane operation to the page at once, keeping no text or state here.
 */
#include "ui/web/web_pane.h"

#include "ui/web/page_calls.h"

namespace zolt::web {

void WebPane::Write(const std::string& lines) { AppendToPane(lines); }

void WebPane::Clear() { ClearPane(); }

void WebPane::Show() { ShowPane(true); }

void WebPane::Hide() { ShowPane(false); }

}  // namespace zolt::web
