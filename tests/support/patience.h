#pragma once

#include "tools/desktop_session/wait_until.h"

// How long Qt Test's waits wait for what they expect, in its milliseconds: as long as every other
// wait in the suite, since only a fault makes any wait run out.
inline constexpr int patience_ms = static_cast<int>(velmora::desktop_session::default_deadline.count());
