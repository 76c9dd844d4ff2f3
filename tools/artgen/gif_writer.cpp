/*
 * Encodes an indexed image into GIF bytes in memory through giflib. The encoder's output callback
 * appends to a vector passed as user data, and the calls follow the order the format needs:
 * version, screen descriptor with the 256-colour global table, graphic control extension, then the
 * image descriptor and its rows. check() turns each failed giflib call into std::runtime_error.
 * The encoder handle and the colour map are owned by unique_ptrs, so a throw partway through still
 * releases them.
 */
#include "tools/artgen/gif_writer.h"

#include <gif_lib.h>
#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace velmora::artgen {
namespace {

// Eight bits of colour resolution per primary, to go with the 256-entry table.
constexpr int bits_per_primary = 8;
constexpr int background_index = 0;

// giflib is C, so no exception may leave this callback: a failed append is reported as a short
// write, which giflib turns into an error that check() throws.
int append_to_vector(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

void check(int status, GifFileType* gif, const char* what) {
    if (status != GIF_OK) {
        const char* reason = GifErrorString(gif->Error);
        throw std::runtime_error(std::string("GIF: ") + what + " failed: " + (reason ? reason : "unknown error"));
    }
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, ColourMapDeleter> colour_map_of(const IndexedImage& image) {
    std::array<GifColorType, 256> colours{};
    // All 256 entries are read, so the image's palette must hold at least 256 colours.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
    std::unique_ptr<ColorMapObject, ColourMapDeleter> map(GifMakeMapObject(256, colours.data()));
    if (!map) throw std::runtime_error("GIF: out of memory for the colour table");
    return map;
}

void put_transparency_extension(GifFileType* gif) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparent_index;
    GifByteType extension[4];
    // EGifGCBToExtension fills the four-byte block and returns how many bytes it used.
    const auto length = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension), gif,
          "writing the graphic control extension");
}

void put_pixels(GifFileType* gif, const IndexedImage& image) {
    // One unlaced image at the origin covers the whole screen and uses the global colour table,
    // because no local map is given.
    check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), gif, "writing the image descriptor");
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        // giflib masks the line in place, so it gets a copy.
        const auto first = image.indices.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        std::copy(first, first + image.width, row.begin());
        check(EGifPutLine(gif, row.data(), image.width), gif, "writing a pixel row");
    }
}

}  // namespace

std::vector<std::uint8_t> encode_gif(const IndexedImage& image) {
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifHandle gif(EGifOpen(&bytes, append_to_vector, &error));
    if (!gif) throw std::runtime_error("GIF: cannot start the encoder");
    // true selects the GIF89 version, which the graphic control extension requires.
    EGifSetGifVersion(gif.get(), true);
    const auto colour_map = colour_map_of(image);
    check(EGifPutScreenDesc(gif.get(), image.width, image.height, bits_per_primary, background_index, colour_map.get()),
          gif.get(), "writing the screen descriptor");
    put_transparency_extension(gif.get());
    put_pixels(gif.get(), image);
    // release() hands ownership to EGifCloseFile, so GifCloser never closes the same handle a
    // second time. The trailer reaches `bytes` only during this close, so the vector is returned
    // after it.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) throw std::runtime_error("GIF: finishing the file failed");
    return bytes;
}

}  // namespace velmora::artgen
