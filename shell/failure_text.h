// Names, in German, a failure that a command let escape, for the report the window shows.
#pragma once
#include <exception>
#include <string>

namespace zolt {

// The program's own failures carry their German text; a few standard ones are named here;
// anything else is an unexpected failure.
std::string FailureText(std::exception_ptr failure);

}  // namespace zolt
