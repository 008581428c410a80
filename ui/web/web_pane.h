// The output pane on the page's textarea: read-only, unwrapped, with room for every listing.
#pragma once
#include <string>

#include "ui/output_pane.h"

namespace zolt::web {

// Lines reach the textarea as one string each time the shell's batch hands them over, so a
// listing of 40,000 lines costs one DOM write.
class WebPane : public FrontEndPane {
 public:
  // The textarea takes every listing.
  void Reserve(const std::string& /*line*/) override {}
  void Write(const std::string& lines) override;
  void Clear() override;
  void Show() override;
  void Hide() override;
};

}  // namespace zolt::web
