#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora::runtime {

// The one filler of a message's places: each of %1 to %9 is replaced by its value, all at once,
// so that a value holding a % sign, or the words of another place, is never taken for a place of
// its own. A translation may put the places in another order; a place without a value stays as
// written.
std::string filled(std::string_view message, std::span<const std::string> values);

}  // namespace velmora::runtime
