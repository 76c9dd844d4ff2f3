#include "button_picture.h"

#include "bevel.h"
#include "zoned_quantiser.h"

#include <vector>

namespace artgen {
namespace {

enum Zone : int { steadyFace = 0, bevelRing = 1, changingFace = 2 };

// The bevel has four edges of five shades and their mitred meeting points: 40 entries hold it exactly.
constexpr std::size_t bevelEntries = 40;
constexpr std::size_t changingEntries = 64;

int zoneAt(const ButtonPicture& picture, int x, int y) {
    if (!picture.button.contains(x, y)) {
        return transparentZone;
    }
    if (!picture.button.inset(bevelWidth).contains(x, y)) {
        return bevelRing;
    }
    if (picture.changingArea && picture.changingArea->contains(x, y)) {
        return changingFace;
    }
    return steadyFace;
}

}  // namespace

IndexedImage toIndexedImage(const ButtonPicture& picture) {
    std::vector<int> zones;
    for (int y = 0; y < picture.canvas.height(); ++y) {
        for (int x = 0; x < picture.canvas.width(); ++x) {
            zones.push_back(zoneAt(picture, x, y));
        }
    }
    const std::size_t opaqueEntries = transparentIndex;
    std::vector<std::size_t> entries{opaqueEntries - bevelEntries, bevelEntries};
    if (picture.changingArea) {
        entries = {opaqueEntries - bevelEntries - changingEntries, bevelEntries, changingEntries};
    }
    return quantiseByZone(picture.canvas, zones, entries);
}

}  // namespace artgen
