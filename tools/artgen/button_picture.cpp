/*
 * Labels every canvas pixel with a zone and passes the canvas, the labels and the colour-table
 * entries for each zone to quantise_by_zone. A pixel outside the button is transparent. One in the
 * outer ring of the button is bevel, and one in the changing area is changing face; any other
 * pixel is steady face.
 */
#include "tools/artgen/button_picture.h"

#include <vector>

#include "tools/artgen/bevel.h"
#include "tools/artgen/zoned_quantiser.h"

namespace velmora::artgen {
namespace {

// Each zone's value is its position in the entries list passed to the quantiser; changing_face is
// only used when that list has three entries.
enum Zone : int { steady_face = 0, bevel_ring = 1, changing_face = 2 };

// The bevel has four edges of five shades and their mitred meeting points: 40 entries hold it exactly.
constexpr std::size_t bevel_entries = 40;
constexpr std::size_t changing_entries = 64;

int zone_at(const ButtonPicture& picture, int x, int y) {
    if (!picture.button.contains(x, y)) return transparent_zone;
    if (!picture.button.inset(bevel_width).contains(x, y)) return bevel_ring;
    if (picture.changing_area && picture.changing_area->contains(x, y)) return changing_face;
    return steady_face;
}

}  // namespace

IndexedImage to_indexed_image(const ButtonPicture& picture) {
    std::vector<int> zones;
    for (int y = 0; y < picture.canvas.height(); ++y)
        for (int x = 0; x < picture.canvas.width(); ++x) zones.push_back(zone_at(picture, x, y));
    // The transparent entry's index is taken as the number of opaque entries. If it is 255, the
    // split below is 215 steady and 40 bevel, or 151, 40 and 64 with a changing area.
    const std::size_t opaque_entries = transparent_index;
    std::vector<std::size_t> entries{opaque_entries - bevel_entries, bevel_entries};
    if (picture.changing_area)
        entries = {opaque_entries - bevel_entries - changing_entries, bevel_entries, changing_entries};
    return quantise_by_zone(picture.canvas, zones, entries);
}

}  // namespace velmora::artgen
