#include "art_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora::art_test {

std::filesystem::path committed_art(const std::filesystem::path& name) { return std::filesystem::path(ART_DIR) / name; }

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace velmora::art_test
