// The program in the browser: the window from the table, its activation after the page's
// first layout, then each click as it comes, until "Ende".
#include "shell/command_shell.h"
#include "ui/web/page_calls.h"
#include "ui/web/web_platform.h"
#include "ui/web/web_window.h"

int main() {
  using zolt::Command;
  zolt::CommandShell* shell_of_clicks = nullptr;
  zolt::web::WebPlatform platform(
      [&shell_of_clicks](Command click) { shell_of_clicks->Click(click); });
  zolt::Point demo_origin;
  zolt::CommandShell shell(platform, [&demo_origin] { return demo_origin; });
  shell_of_clicks = &shell;

  zolt::web::BuildWindow();
  demo_origin = zolt::web::Activate();
  while (!platform.Quitting()) shell.Click(zolt::web::NextClick());
  zolt::web::ShowEnded();
  return 0;
}
