#pragma once

#include <span>

#include "tools/artgen/canvas.h"
#include "tools/artgen/indexed_image.h"

namespace velmora::artgen {

// Marks a pixel that is not drawn at all; it gets the transparent index.
inline constexpr int transparent_zone = -1;

// Turns a canvas into an indexed image. Each pixel belongs to a zone
// (`zone_of_pixel`, row by row) and each zone receives its own run of colour-table
// entries (`entries_per_zone`, in zone order from entry 0), built by median cut
// from that zone's pixels alone; a pixel is mapped only to its own zone's
// entries. A zone whose pixels are the same in two pictures thus comes out with
// the same entries and indices in both, whatever the other zones hold.
IndexedImage quantise_by_zone(const Canvas& canvas, std::span<const int> zone_of_pixel,
                              std::span<const std::size_t> entries_per_zone);

}  // namespace velmora::artgen
