// What the running program has loaded on a standard screen: its pictures were made ready to draw
// as it was built and its icon is read by Qt's own PNG reader, so neither an image plugin nor a
// codec library comes in, at start or once the icon is set.
#include <gtest/gtest.h>

#include <string>

#include "tools/desktop_session/read_file.h"
#include "x_session.h"

namespace velmora::real_window {
namespace {

std::string mappings_of(pid_t pid) { return desktop_session::read_file("/proc/" + std::to_string(pid) + "/maps"); }

TEST(StandardScreen, LoadsNoImagePluginOrCodecLibraryEvenOnceTheIconIsSet) {
    XSession x(VELMORA_PROGRAM);
    ASSERT_TRUE(wait_until([&] { return x.has_property("_NET_WM_ICON"); })) << "the window never got its icon";
    const std::string mappings = mappings_of(x.program().pid());
    ASSERT_NE(mappings.find("libQt6Gui.so"), std::string::npos) << "the program's mappings cannot be read";
    for (const char* library : {"/imageformats/", "/libjpeg.", "/libgif.", "/libtiff.", "/libwebp."})
        EXPECT_EQ(mappings.find(library), std::string::npos) << "the program has loaded " << library;
}

}  // namespace
}  // namespace velmora::real_window
