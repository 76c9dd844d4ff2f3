#pragma once

namespace velmora::artgen {

// A rectangle of whole pixels; all four bounds are inclusive, as the button
// rectangles are given (e.g. columns 9 to 168).
struct PixelRect {
    int left{};
    int top{};
    int right{};
    int bottom{};

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr PixelRect inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr PixelRect grown(int by) const { return inset(-by); }
    // The same area on a grid `density` times as fine: each pixel becomes a square of density x density.
    constexpr PixelRect scaled(int density) const {
        return {left * density, top * density, (right + 1) * density - 1, (bottom + 1) * density - 1};
    }
};

}  // namespace velmora::artgen
