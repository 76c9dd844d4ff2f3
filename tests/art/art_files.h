#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::art_test {

// The committed pictures, in the folder the build tells the tests about.
std::filesystem::path committed_art(const std::filesystem::path& name);

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path);

}  // namespace velmora::art_test
