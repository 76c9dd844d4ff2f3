#include "tools/artgen/png_writer.h"

#include <png.h>
#include <stdexcept>
#include <string>

namespace velmora::artgen {
namespace {

void check(int written, const png_image& description) {
    if (written == 0) throw std::runtime_error(std::string("PNG: ") + description.message);
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbaImage& image) {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width);
    description.height = static_cast<png_uint_32>(image.height);
    description.format = PNG_FORMAT_RGBA;
    // libpng's simplified writer reports its errors in the description rather than jumping out.
    png_alloc_size_t size = 0;
    check(png_image_write_to_memory(&description, nullptr, &size, 0, image.bytes.data(), 0, nullptr), description);
    std::vector<std::uint8_t> bytes(size);
    check(png_image_write_to_memory(&description, bytes.data(), &size, 0, image.bytes.data(), 0, nullptr), description);
    bytes.resize(size);
    return bytes;
}

}  // namespace velmora::artgen
