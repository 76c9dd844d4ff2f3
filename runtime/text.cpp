/*
 * Joins two texts by copying both strings into one buffer reserved at their combined size.
 */
#include "runtime/text.h"

namespace velmora::runtime {

Text operator+(const Text& first, const Text& second) {
    std::string joined;
    joined.reserve(first.str().size() + second.str().size());
    joined += first.str();
    joined += second.str();
    return Text(joined);
}

}  // namespace velmora::runtime
