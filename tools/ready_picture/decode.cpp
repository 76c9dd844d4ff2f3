/*
 * Decodes GIF and JPEG files held in memory into ARGB pixels. decode_gif opens the GIF through a
 * callback that reads from a MemoryReader, slurps every frame, then paints only the first onto a
 * canvas. decode_jpeg runs libjpeg with an error handler that jumps back through setjmp rather
 * than returning, so a broken file yields nothing.
 */
#include "decode.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace velmora::ready_picture {

namespace {

// Sets alpha to 0xFF: red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
constexpr std::uint32_t opaque_colour(unsigned red, unsigned green, unsigned blue) {
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

struct MemoryReader {
    std::span<const unsigned char> file;
    std::size_t position = 0;
};

// Hands giflib at most what remains of the file, returning fewer bytes than wanted near the end
// and zero once it is used up.
int read_gif_bytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto& reader = *static_cast<MemoryReader*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), reader.file.size() - reader.position);
    std::memcpy(buffer, reader.file.data() + reader.position, count);
    reader.position += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The colours of the frame's table; the transparent entry, and any index beyond the table, stays
// clear.
std::array<std::uint32_t, 256> pixel_colours(const ColorMapObject& colours, int transparent) {
    std::array<std::uint32_t, 256> table{};
    // A table that claims more than 256 entries is cut to 256, since an 8-bit index cannot reach
    // further.
    const int count = std::min(colours.ColorCount, 256);
    for (int index = 0; index < count; ++index)
        if (index != transparent)
            table[static_cast<std::size_t>(index)] =
                opaque_colour(colours.Colors[index].Red, colours.Colors[index].Green, colours.Colors[index].Blue);
    return table;
}

// Paints the first frame onto a clear canvas the size of the logical screen.
std::optional<Pixels> first_frame(GifFileType& gif) {
    const SavedImage& frame = gif.SavedImages[0];
    const GifImageDesc& place = frame.ImageDesc;
    // A frame's own colour table is taken before the global one; with neither, or a logical screen
    // of no size, there is nothing to paint.
    const ColorMapObject* colours = place.ColorMap ? place.ColorMap : gif.SColorMap;
    if (!colours || gif.SWidth <= 0 || gif.SHeight <= 0) return std::nullopt;

    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    // When frame 0 has no graphics control block, TransparentColor stays NO_TRANSPARENT_COLOR, so
    // no index is made clear.
    DGifSavedExtensionToGCB(&gif, 0, &control);
    const std::array<std::uint32_t, 256> table = pixel_colours(*colours, control.TransparentColor);

    Pixels pixels{static_cast<std::uint32_t>(gif.SWidth), static_cast<std::uint32_t>(gif.SHeight), {}};
    pixels.argb.assign(std::size_t{pixels.width} * pixels.height, 0);
    // Clips the frame to the canvas: a frame at left -2 and 10 wide on a 6-wide screen paints
    // columns 0 to 5, reading its indices from column 2 on.
    const int left = std::max(place.Left, 0), top = std::max(place.Top, 0);
    const int right = std::min(place.Left + place.Width, gif.SWidth);
    const int bottom = std::min(place.Top + place.Height, gif.SHeight);
    for (int y = top; y < bottom; ++y) {
        const GifByteType* indices = frame.RasterBits + static_cast<std::ptrdiff_t>(y - place.Top) * place.Width;
        std::uint32_t* line = pixels.argb.data() + static_cast<std::ptrdiff_t>(y) * gif.SWidth;
        for (int x = left; x < right; ++x) line[x] = table[indices[x - place.Left]];
    }
    return pixels;
}

struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

// Stands in for libjpeg's error_exit, which must not return, by jumping to the escape point; the
// cast holds because the error manager is JpegErrorManager's first member.
[[noreturn]] void leave_jpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->escape, 1);
}

// Decodes into containers made before the escape point; nothing with a destructor begins its life
// between setjmp and a possible longjmp.
bool decode_jpeg_into(std::span<const unsigned char> file, Pixels& pixels, std::vector<unsigned char>& line) {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave_jpeg;
    // Nonzero only when leave_jpeg jumps back, after which the decompressor is destroyed and the
    // caller gets false.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Asks for three-byte RGB output whatever the source colour space, so each sample line is the
    // width times 3 bytes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    pixels.width = info.output_width;
    pixels.height = info.output_height;
    pixels.argb.resize(std::size_t{pixels.width} * pixels.height);
    line.resize(std::size_t{pixels.width} * 3);
    // Reads one scanline per call; output_scanline counts the lines read so far and so names the
    // row to fill.
    while (info.output_scanline < info.output_height) {
        std::uint32_t* row = pixels.argb.data() + std::size_t{info.output_scanline} * pixels.width;
        JSAMPROW samples = line.data();
        jpeg_read_scanlines(&info, &samples, 1);
        for (std::size_t x = 0; x < pixels.width; ++x)
            row[x] = opaque_colour(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<Pixels> decode_gif(std::span<const unsigned char> file) {
    MemoryReader reader{file};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, read_gif_bytes, &error));
    // An image count below one leaves no first frame to paint.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return std::nullopt;
    return first_frame(*gif);
}

std::optional<Pixels> decode_jpeg(std::span<const unsigned char> file) {
    Pixels pixels;
    std::vector<unsigned char> line;
    // The containers live out here so that a longjmp inside decode_jpeg_into never skips their
    // destructors.
    if (!decode_jpeg_into(file, pixels, line)) return std::nullopt;
    return pixels;
}

}  // namespace velmora::ready_picture
