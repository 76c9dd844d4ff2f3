#include "tools/artgen/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace velmora::artgen {
namespace {

std::vector<std::uint8_t> rgba_pixels(const Canvas& canvas, PixelRect opaque) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()) * 4);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb8 colour = opaque.contains(x, y) ? to_rgb8(canvas.at(x, y)) : Rgb8{};
            const std::uint8_t alpha = opaque.contains(x, y) ? 255 : 0;
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, alpha});
        }
    }
    return pixels;
}

[[noreturn]] void fail(const png_image& image) {
    throw std::runtime_error(std::string("PNG: ") + static_cast<const char*>(image.message));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Canvas& canvas, PixelRect opaque) {
    const std::vector<std::uint8_t> pixels = rgba_pixels(canvas, opaque);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) fail(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) fail(image);
    bytes.resize(size);
    return bytes;
}

}  // namespace velmora::artgen
