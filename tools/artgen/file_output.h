#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace artgen
