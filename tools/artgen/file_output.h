#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::artgen {

// Writes the whole file or throws std::system_error naming the file and the reason. A file left
// half-written is removed, so that it cannot pass for a finished picture.
void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace velmora::artgen
