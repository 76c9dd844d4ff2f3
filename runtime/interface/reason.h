#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::runtime {

// Why something could not be done, as its user is to be told: an English message of the runtime's,
// marked for translation where it is written (QT_TRANSLATE_NOOP("Runtime", ...)), with the values
// for its %1, %2 ... and, for a message that holds a whole number as %n, that number. The language
// the user reads says it (Language::said).
struct Reason {
    std::string_view english;
    std::vector<std::string> values = {};
    std::optional<int> count = std::nullopt;
};

}  // namespace velmora::runtime
