#include "art_files.h"

#include <stdexcept>
#include <string>

#include "tools/desktop_session/read_file.h"

namespace velmora::art_test {

std::filesystem::path committed_art(const std::filesystem::path& name) { return std::filesystem::path(ART_DIR) / name; }

// No picture is empty, so an empty read is a file that is not there.
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
    const std::string bytes = desktop_session::read_file(path);
    if (bytes.empty()) throw std::runtime_error("cannot read " + path.string());
    return {bytes.begin(), bytes.end()};
}

}  // namespace velmora::art_test
