#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::artgen {

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace velmora::artgen
