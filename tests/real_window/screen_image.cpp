/*
 * An Image keeps its Rgb pixels row by row, so at(x, y) reads index y × width + x, and region,
 * count_differing and save_ppm walk it in that order. Screenshots and picture files both become
 * Images: a JPEG through the project's decoder, a PNG through libpng's simplified reader. Tests
 * then compare them by colour_distance within a tolerance.
 */
#include "screen_image.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <span>
#include <stdexcept>

#include "tools/desktop_session/read_file.h"
#include "tools/ready_picture/decode.h"

namespace velmora::real_window {

std::ostream& operator<<(std::ostream& out, Rgb colour) {
    // Restores the flags so hex and uppercase do not reach later output; setw lasts one field, so
    // it repeats per channel, and int{} prints each byte as a number: {255, 8, 0} gives #FF0800.
    const auto flags = out.flags();
    out << '#' << std::hex << std::uppercase << std::setfill('0') << std::setw(2) << int{colour.red} << std::setw(2)
        << int{colour.green} << std::setw(2) << int{colour.blue};
    out.flags(flags);
    return out;
}

int colour_distance(Rgb a, Rgb b) {
    // The channels promote to int, so the differences cannot wrap: (10, 20, 30) against (12, 15,
    // 31) gives max(2, 5, 1) = 5.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // Multiplied in size_t so a large size does not overflow int before the comparison.
    if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        throw std::invalid_argument("an image's pixels do not fill its size");
}

Image Image::region(Rect rect) const {
    // The whole rectangle must lie inside: a 10 × 10 image allows {5, 5, 5, 5} but not {5, 5, 6,
    // 5}.
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > width_ || rect.y + rect.height > height_)
        throw std::out_of_range("a region reaches outside its image");
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x) pixels.push_back(at(x, y));
    return {rect.width, rect.height, std::move(pixels)};
}

int count_differing(const Image& a, const Image& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height()) throw std::invalid_argument("images of different sizes");
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += colour_distance(a.at(x, y), b.at(x, y)) > tolerance;
    return count;
}

Image load_jpeg(const std::string& path) {
    const std::string file = desktop_session::read_file(path);
    const auto decoded =
        ready_picture::decode_jpeg(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
    if (!decoded) throw std::runtime_error("cannot decode " + path);
    std::vector<Rgb> pixels;
    // Each decoded word holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top
    // byte is dropped.
    pixels.reserve(decoded->argb.size());
    // A JPEG is opaque, so its premultiplied pixels are its colours.
    for (const std::uint32_t argb : decoded->argb)
        pixels.push_back({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                          static_cast<std::uint8_t>(argb)});
    return {static_cast<int>(decoded->width), static_cast<int>(decoded->height), std::move(pixels)};
}

Image load_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw std::runtime_error("cannot open " + path);
    // Set after the header is read, so finish_read converts the file to three bytes a pixel; the
    // static_assert keeps the Rgb vector laid out as that buffer, and a row stride of 0 means
    // width × 3.
    png.format = PNG_FORMAT_RGB;
    std::vector<Rgb> pixels(static_cast<std::size_t>(png.width) * png.height);
    static_assert(sizeof(Rgb) == 3);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot decode " + path + ": " + message);
    }
    return {static_cast<int>(png.width), static_cast<int>(png.height), std::move(pixels)};
}

void save_ppm(const Image& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // A binary P6 header, then three raw bytes per pixel, top row first.
    out << "P6\n" << image.width() << ' ' << image.height() << "\n255\n";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = image.at(x, y);
            out.put(static_cast<char>(pixel.red))
                .put(static_cast<char>(pixel.green))
                .put(static_cast<char>(pixel.blue));
        }
}

}  // namespace velmora::real_window
