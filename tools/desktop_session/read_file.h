#pragma once

#include <filesystem>
#include <string>

namespace velmora::desktop_session {

// Everything a file holds, byte for byte: a log, what a program wrote, a picture. A file that cannot
// be read reads as empty, so that a message about a failure can always quote it.
std::string read_file(const std::filesystem::path& path);

}  // namespace velmora::desktop_session
