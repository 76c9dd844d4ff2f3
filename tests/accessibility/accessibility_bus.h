#pragma once

#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/session.h"

namespace velmora::accessibility {

// The accessibility bus and its registry in a desktop session with a session bus, started as a
// desktop starts them. Returns once the bus has put its address on the screen, where every client
// finds it; throws if it does not. The bus ends with this object.
class AccessibilityBus {
public:
    explicit AccessibilityBus(const desktop_session::Session& session);

private:
    desktop_session::ChildProcess launcher_;
};

}  // namespace velmora::accessibility
