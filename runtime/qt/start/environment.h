#pragma once

#include <string>
#include <string_view>

namespace velmora::runtime {

// An environment variable's value; empty where it is not set.
std::string variable(const char* name);

// A name as the user gave it, quoted for a line, and cut where it runs long: no one reads a hundred
// thousand characters of a variable, and its beginning is enough to know it by.
std::string quoted(std::string_view text);

}  // namespace velmora::runtime
