/*
 * Writes the clock icon as one scalable SVG and one PNG for each size in icon_set_sizes, drawing
 * and rasterising the clock separately at each size. The folder is created first, so every write
 * finds it already in place.
 */
#include "tools/artgen/icon_files.h"

#include <string>

#include "tools/artgen/file_output.h"
#include "tools/artgen/icon_set.h"
#include "tools/artgen/png_writer.h"
#include "tools/artgen/svg_writer.h"
#include "tools/artgen/vector_raster.h"

namespace velmora::artgen {

void write_icon_files(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string svg = encode_svg(draw_icon_clock(scalable_icon_size));
    write_file(folder / "velmora.svg", {svg.begin(), svg.end()});
    for (const int size : icon_set_sizes)
        write_file(folder / ("velmora-" + std::to_string(size) + ".png"), encode_png(rasterise(draw_icon_clock(size))));
}

}  // namespace velmora::artgen
