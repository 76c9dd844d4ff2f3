/*
 * Turns a canvas into RGBA bytes and encodes them as PNG with libpng's simplified writer. Pixels
 * outside an inclusive rectangle become black and fully transparent. A failure throws
 * runtime_error carrying libpng's message.
 */
#include "tools/artgen/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace velmora::artgen {
namespace {

void check(int written, const png_image& description) {
    if (written == 0) throw std::runtime_error(std::string("PNG: ") + static_cast<const char*>(description.message));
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
    // The first call has no buffer and only reports the size it needs. The second writes into a
    // vector of that size. A row stride of 0 means the rows are tightly packed at four bytes per
    // pixel.
    check(png_image_write_to_memory(&description, nullptr, &size, 0, image.bytes.data(), 0, nullptr), description);
    std::vector<std::uint8_t> bytes(size);
    check(png_image_write_to_memory(&description, bytes.data(), &size, 0, image.bytes.data(), 0, nullptr), description);
    // Trims the vector to the size the second call actually wrote.
    bytes.resize(size);
    return bytes;
}

RgbaImage rgba_of(const Canvas& canvas, PixelRect opaque) {
    RgbaImage image{canvas.width(), canvas.height(), {}};
    image.bytes.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()) * 4);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Outside the opaque rectangle both colour and alpha are zero, so the bytes there do
            // not depend on the canvas.
            const Rgb8 colour = opaque.contains(x, y) ? to_rgb8(canvas.at(x, y)) : Rgb8{};
            const std::uint8_t alpha = opaque.contains(x, y) ? 255 : 0;
            image.bytes.insert(image.bytes.end(), {colour.r, colour.g, colour.b, alpha});
        }
    }
    return image;
}

}  // namespace velmora::artgen
