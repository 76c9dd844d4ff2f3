#pragma once

#include <memory>

namespace velmora::runtime {

// A counted reference to a control or a picture that the runtime hands to a handler: taking one
// counts, letting it go releases, also when an error unwinds the handler.
template <class T>
using Ref = std::shared_ptr<T>;

}  // namespace velmora::runtime
