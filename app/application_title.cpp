#include "app/application_title.h"

#include <cctype>

namespace zolt {

std::string ApplicationTitle(std::string_view program_path) {
  const size_t slash = program_path.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (size_t i = 0; i < title.size(); ++i) {
    const auto c = static_cast<unsigned char>(title[i]);
    // Only ASCII letters change case: a byte of a multi-byte UTF-8 character stays as it is.
    if (c < 0x80) title[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return title;
}

}  // namespace zolt
