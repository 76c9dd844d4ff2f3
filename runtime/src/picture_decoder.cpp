#include "picture_decoder.h"

#include <gif_lib.h>
#include <png.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace velmora::runtime {

namespace {

struct MemoryReader {
    std::span<const unsigned char> file;
    std::size_t position = 0;
};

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

// The colours of the frame's table as Qt pixels; the transparent entry, and any index beyond the
// table, stays clear.
std::array<QRgb, 256> pixel_colours(const ColorMapObject& colours, int transparent) {
    std::array<QRgb, 256> table{};
    const int count = std::min(colours.ColorCount, 256);
    for (int index = 0; index < count; ++index)
        if (index != transparent)
            table[static_cast<std::size_t>(index)] =
                qRgb(colours.Colors[index].Red, colours.Colors[index].Green, colours.Colors[index].Blue);
    return table;
}

// Paints the first frame onto a transparent canvas the size of the logical screen.
QImage first_frame(const GifFileType& gif) {
    const SavedImage& frame = gif.SavedImages[0];
    const GifImageDesc& place = frame.ImageDesc;
    const ColorMapObject* colours = place.ColorMap ? place.ColorMap : gif.SColorMap;
    if (!colours) return {};

    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(const_cast<GifFileType*>(&gif), 0, &control);
    const std::array<QRgb, 256> table = pixel_colours(*colours, control.TransparentColor);

    QImage image(gif.SWidth, gif.SHeight, QImage::Format_ARGB32_Premultiplied);
    const QRect canvas = image.rect();
    const QRect covered = canvas.intersected(QRect(place.Left, place.Top, place.Width, place.Height));
    if (covered != canvas) image.fill(Qt::transparent);
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const GifByteType* indices = frame.RasterBits + static_cast<std::ptrdiff_t>(y - place.Top) * place.Width;
        for (int x = covered.left(); x <= covered.right(); ++x) line[x] = table[indices[x - place.Left]];
    }
    return image;
}

struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leave_jpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->escape, 1);
}

// Decodes into an image made before the escape point; nothing with a destructor begins its life
// between setjmp and a possible longjmp.
bool decode_jpeg_into(std::span<const unsigned char> file, QImage& image) {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave_jpeg;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Blue, green, red, alpha in memory is the layout of a 32-bit Qt pixel on this machine.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool starts_with(std::span<const unsigned char> file, std::string_view signature) {
    return file.size() >= signature.size() && std::memcmp(file.data(), signature.data(), signature.size()) == 0;
}

}  // namespace

QImage decode_gif(std::span<const unsigned char> file) {
    MemoryReader reader{file};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, read_gif_bytes, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return {};
    return first_frame(*gif);
}

QImage decode_jpeg(std::span<const unsigned char> file) {
    QImage image;
    if (!decode_jpeg_into(file, image)) return {};
    return image;
}

QImage decode_png(std::span<const unsigned char> file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
    // Blue, green, red, alpha in memory is the layout of a 32-bit Qt pixel on this machine.
    png.format = PNG_FORMAT_BGRA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    // Drawn often and never changed: premultiplied once here, not at every paint.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage load_embedded_picture(std::string_view resource_path) {
    QFile resource(QString::fromUtf8(resource_path.data(), static_cast<qsizetype>(resource_path.size())));
    if (!resource.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = resource.readAll();
    const std::span file(reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    if (starts_with(file, "GIF8")) return decode_gif(file);
    if (starts_with(file, "\xFF\xD8")) return decode_jpeg(file);
    if (starts_with(file, "\x89PNG")) return decode_png(file);
    return {};
}

}  // namespace velmora::runtime
