#include "shell/application_title.h"

namespace zolt {

std::string ApplicationTitle(std::string_view program_path) {
  const size_t slash = program_path.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  // Only ASCII letters change case, so no byte of a multi-byte UTF-8 character is touched,
  // and the C library's locale, which the toolkit sets, plays no part.
  for (size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

}  // namespace zolt
