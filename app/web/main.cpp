// The program in the browser: the window from the table, its activation as it is first shown,
// then each click as it comes, until "Ende".
#include "app/web/web_window.h"
#include "app/web/window_calls.h"
#include "shell/command_shell.h"
#include "ui/web/web_platform.h"

int main() {
  using zolt::Command;
  zolt::CommandShell* shell_of_clicks = nullptr;
  zolt::web::WebPlatform platform([&shell_of_clicks] {
    for (Command click = zolt::web::TakeClick(); click != Command::kNone;
         click = zolt::web::TakeClick()) {
      shell_of_clicks->Click(click);
    }
  });
  zolt::Point demo_origin;
  zolt::CommandShell shell(platform, [&demo_origin] { return demo_origin; });
  shell_of_clicks = &shell;

  const zolt::Size view = zolt::web::View();
  zolt::web::BuildWindow();
  demo_origin = zolt::web::Activate(platform, view);
  while (!platform.Quitting()) shell.Click(zolt::web::NextClick());
  zolt::web::Close();
  zolt::web::ShowEnded();
  return 0;
}
