#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/pixel_rect.h"

namespace velmora::artgen {

// The red disc comes in two sizes: the full one of the English button, and a smaller one for a
// language whose word would otherwise have to be drawn too small to read beside it.
enum class EmblemSize { full, small };

// Where the emblem stands on the exit button, on the design's grid.
inline constexpr PixelRect exit_emblem_area{26, 30, 56, 61};
// The smaller disc, two thirds of the full one, starts in the same column, about the same middle row.
inline constexpr PixelRect small_exit_emblem_area{26, 35, 46, 56};

constexpr PixelRect exit_emblem_area_of(EmblemSize size) {
    return size == EmblemSize::full ? exit_emblem_area : small_exit_emblem_area;
}

// The glossy red disc with a white diagonal cross at the left of the exit button.
void draw_exit_emblem(Canvas& canvas, EmblemSize size = EmblemSize::full);

}  // namespace velmora::artgen
