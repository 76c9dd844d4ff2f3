#include "screen_image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <memory>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace velmora::real_window {

std::ostream& operator<<(std::ostream& out, Rgb colour) {
    const auto flags = out.flags();
    out << '#' << std::hex << std::uppercase << std::setfill('0') << std::setw(2) << int{colour.red} << std::setw(2)
        << int{colour.green} << std::setw(2) << int{colour.blue};
    out.flags(flags);
    return out;
}

int colour_distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        throw std::invalid_argument("an image's pixels do not fill its size");
}

Image Image::region(Rect rect) const {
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

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Lives outside the function that calls setjmp, so its contents stay defined after a jump.
struct JpegDecoding {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX]{};
};

// libjpeg's error handler must not return: it jumps back to the decoding function.
[[noreturn]] void escape_jpeg_error(j_common_ptr decoder) {
    auto* decoding =
        reinterpret_cast<JpegDecoding*>(reinterpret_cast<char*>(decoder->err) - offsetof(JpegDecoding, manager));
    decoder->err->format_message(decoder, decoding->message);
    std::longjmp(decoding->escape, 1);
}

// Plain C from setjmp to the last libjpeg call: nothing here has a destructor that a jump could skip.
bool decode_jpeg(std::FILE* file, std::vector<Rgb>& pixels, std::vector<unsigned char>& line, int& width, int& height,
                 JpegDecoding& decoding) {
    jpeg_decompress_struct& decoder = decoding.decoder;
    decoder.err = jpeg_std_error(&decoding.manager);
    decoding.manager.error_exit = escape_jpeg_error;
    if (setjmp(decoding.escape)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    width = static_cast<int>(decoder.output_width);
    height = static_cast<int>(decoder.output_height);
    line.resize(static_cast<std::size_t>(width) * 3);
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = line.data();
        jpeg_read_scanlines(&decoder, &row, 1);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
            pixels.push_back({line[3 * x], line[3 * x + 1], line[3 * x + 2]});
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

}  // namespace

Image load_jpeg(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<Rgb> pixels;
    std::vector<unsigned char> line;
    int width = 0;
    int height = 0;
    JpegDecoding decoding;
    if (!decode_jpeg(file.get(), pixels, line, width, height, decoding))
        throw std::runtime_error("cannot decode " + path + ": " + decoding.message);
    return {width, height, std::move(pixels)};
}

Image load_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw std::runtime_error("cannot open " + path);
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
