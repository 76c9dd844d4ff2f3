// ready_picture IN OUT: decodes the GIF or JPEG file IN and writes it to OUT as a picture ready to
// draw. Fails, writing nothing, on a file it cannot decode, so that a broken picture stops the
// build instead of leaving a hole in the window.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>

#include "decode.h"
#include "runtime/formats/ready_picture.h"

namespace {

using velmora::ready_picture::Pixels;

std::vector<unsigned char> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool starts_with(std::span<const unsigned char> file, std::string_view signature) {
    return file.size() >= signature.size() && std::memcmp(file.data(), signature.data(), signature.size()) == 0;
}

std::optional<Pixels> decode(std::span<const unsigned char> file) {
    if (starts_with(file, "GIF8")) return velmora::ready_picture::decode_gif(file);
    if (starts_with(file, "\xFF\xD8")) return velmora::ready_picture::decode_jpeg(file);
    return std::nullopt;
}

// Written beside the target and renamed over it, so that an interrupted build leaves no half file.
bool write_ready(const Pixels& pixels, const std::filesystem::path& path) {
    using namespace velmora::runtime;
    const bool opaque = std::ranges::all_of(pixels.argb, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    const ReadyPictureHeader header{ready_picture_tag, pixels.width, pixels.height, opaque ? ready_picture_opaque : 0};
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels.argb.data()),
                  static_cast<std::streamsize>(pixels.argb.size() * sizeof(std::uint32_t)));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ready_picture IN.gif|IN.jpg OUT\n";
        return EXIT_FAILURE;
    }
    const std::vector<unsigned char> file = read_file(argv[1]);
    const std::optional<Pixels> pixels = decode(file);
    if (!pixels) {
        std::cerr << "ready_picture: cannot decode " << argv[1] << " as a GIF or JPEG picture\n";
        return EXIT_FAILURE;
    }
    if (!write_ready(*pixels, argv[2])) {
        std::cerr << "ready_picture: cannot write " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
