#pragma once

namespace velmora::runtime {

// Without a session bus, the program starts none: it leaves no process and no file behind.
void start_no_session_bus();

}  // namespace velmora::runtime
