#include "runtime/qt/start/session_bus.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

#include "runtime/qt/start/environment.h"

namespace velmora::runtime {

// The session bus's library starts a bus of its own where the desktop offers none, which writes
// into the home folder and outlives the program. Where no address is given and none is in the
// runtime directory, the address given instead names no bus, so that the library finds none and
// starts none; the accessibility bus is still found where the desktop announces it elsewhere.
void start_no_session_bus() {
    if (!variable("DBUS_SESSION_BUS_ADDRESS").empty()) return;
    const std::string runtime_directory = variable("XDG_RUNTIME_DIR");
    if (!runtime_directory.empty() && ::access((runtime_directory + "/bus").c_str(), F_OK) == 0) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace velmora::runtime
