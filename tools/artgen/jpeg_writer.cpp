#include "tools/artgen/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace velmora::artgen {
namespace {

constexpr int quality = 85;

// libjpeg's handler must not return, and an exception must not unwind through its C frames; a
// generator run at build time can simply stop, as long as it says why and fails the build.
[[noreturn]] void stop_on_jpeg_error(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX]{};
    info->err->format_message(info, message);
    std::cerr << "artgen: JPEG: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

void configure(jpeg_compress_struct& info, const Canvas& canvas) {
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Chroma at half horizontal resolution only, full vertical resolution.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 1;
    for (int component = 1; component < 3; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;  // dots per inch
    info.X_density = 72;
    info.Y_density = 72;
    info.write_Adobe_marker = FALSE;
    info.optimize_coding = FALSE;
    info.dct_method = JDCT_ISLOW;  // the exact integer transform, same bytes on every run
}

void write_rows(jpeg_compress_struct& info, const Canvas& canvas) {
    std::vector<JSAMPLE> row(static_cast<std::size_t>(canvas.width()) * 3);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb8 pixel = to_rgb8(canvas.at(x, y));
            const auto at = static_cast<std::size_t>(x) * 3;
            row[at] = pixel.r;
            row[at + 1] = pixel.g;
            row[at + 2] = pixel.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
}

}  // namespace

std::vector<std::uint8_t> encode_jpeg(const Canvas& canvas) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = stop_on_jpeg_error;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    configure(info, canvas);
    jpeg_start_compress(&info, TRUE);
    write_rows(info, canvas);
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace velmora::artgen
