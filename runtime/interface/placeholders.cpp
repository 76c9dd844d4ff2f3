/*
 * Fills a message's %1 to %9 places in one left-to-right pass and copies every other character as
 * it stands.
 */
#include "runtime/interface/placeholders.h"

namespace velmora::runtime {

std::string filled(std::string_view message, std::span<const std::string> values) {
    std::string result;
    result.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        // A place counts only where its digit has a value: with two values, "%3" and a trailing
        // "%" are copied unchanged.
        const bool place = message[at] == '%' && at + 1 < message.size() && message[at + 1] >= '1' &&
                           message[at + 1] <= '9' && static_cast<std::size_t>(message[at + 1] - '1') < values.size();
        if (!place) {
            result += message[at];
            continue;
        }
        result += values[static_cast<std::size_t>(message[at + 1] - '1')];
        ++at;
    }
    return result;
}

}  // namespace velmora::runtime
