#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art_test {

// The committed pictures, in the folder the build tells the tests about.
std::filesystem::path committedArt(const std::filesystem::path& name);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

}  // namespace art_test
