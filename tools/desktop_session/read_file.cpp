/*
 * Reads the whole file in binary mode through stream buffer iterators; an unopened stream yields
 * an empty string.
 */
#include "tools/desktop_session/read_file.h"

#include <fstream>
#include <iterator>

namespace velmora::desktop_session {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace velmora::desktop_session
