#include "tools/artgen/file_output.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace velmora::artgen {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

}  // namespace

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) fail(path, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int write_error = errno;
    // A small file stays in stdio's buffer until fclose, so a full disk often shows only there.
    const bool closed = std::fclose(file) == 0;
    const int close_error = errno;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        fail(path, written ? close_error : write_error);
    }
}

}  // namespace velmora::artgen
