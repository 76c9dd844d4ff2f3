#pragma once

#include "canvas.h"
#include "indexed_image.h"

#include <span>

namespace artgen {

// Marks a pixel that is not drawn at all; it gets the transparent index.
inline constexpr int transparentZone = -1;

// Turns a canvas into an indexed image. Each pixel belongs to a zone
// (`zoneOfPixel`, row by row) and each zone receives its own run of colour-table
// entries (`entriesPerZone`, in zone order from entry 0), built by median cut
// from that zone's pixels alone; a pixel is mapped only to its own zone's
// entries. A zone whose pixels are the same in two pictures thus comes out with
// the same entries and indices in both, whatever the other zones hold.
IndexedImage quantiseByZone(const Canvas& canvas, std::span<const int> zoneOfPixel,
                            std::span<const std::size_t> entriesPerZone);

}  // namespace artgen
