// Helpers the fuzz targets share: fuzzer bytes as text, and a check that aborts loudly.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zolt::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the bytes are the text
  return {reinterpret_cast<const char*>(data), size};
}

// Aborts with `what`, so that libFuzzer keeps the input that broke the invariant.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace zolt::fuzz
