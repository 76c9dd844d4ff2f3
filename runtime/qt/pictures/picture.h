#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/interface/ref.h"

class QImage;
class QPainter;
class QRect;
class QSizeF;

namespace velmora::runtime {

class PackedRows;

// An image held by reference, drawn for one or more screen densities. Handing a picture from one
// control to another shares the object; nothing draws into a picture once it is made.
class Picture {
public:
    // Makes one version of the picture. Each is called once at most, when its version is first
    // drawn, so the versions a screen does not show cost nothing, not even at start.
    using Decode = std::function<QImage()>;

    // One version: made whole by its decoder, or, where it was packed at build time, drawn from its
    // rows band by band, as the screen needs them, on a screen of its own density.
    struct Version {
        Decode decode;
        // The packed rows, looked up when first drawn; none where the version was not packed.
        std::function<const PackedRows*()> packed = {};
        // Called each time the version has been drawn: gives back what drawing brought into memory
        // of the file it was made from, since the window now holds the pixels.
        std::function<void()> drawn = {};
    };

    // The picture as drawn for screens of one, two and three times the standard density (96 dots
    // per inch); an empty decoder stands for a version that was not drawn.
    explicit Picture(Decode at_1x, Decode at_2x = {}, Decode at_3x = {});
    // The same, with the version for twice the density as a screen of one and a half shows it,
    // scaled down smoothly ahead of time; an empty version stands for one not made.
    Picture(Version at_1x, Version at_2x, Version at_3x, Version at_1_5x);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The version for a screen of this device pixel ratio: the one made for that very ratio, else
    // 1x up to 1, 2x up to 2, 3x above, or the next larger version drawn, else the largest. Its own
    // device pixel ratio is its density, so every version covers the same logical size; a painter
    // scales it to another ratio.
    const QImage& image(double device_pixel_ratio) const;

    // Draws the version for the painter's ratio from the top-left corner, scaled smoothly where its
    // density differs; only the area (in logical pixels) needs to be drawn.
    void draw(QPainter& painter, const QRect& area, double device_pixel_ratio) const;

    // The size in logical pixels that every version covers.
    QSizeF size(double device_pixel_ratio) const;

private:
    struct Slot {
        double density;
        Version version;
        std::unique_ptr<const QImage> image;
    };
    std::size_t version_for(double device_pixel_ratio) const;
    bool has(std::size_t index) const;

    // 1x, 2x, 3x, then the 2x as shown at 1.5.
    mutable std::array<Slot, 4> slots_;
};

// The whole picture of the embedded file, read now, for what takes an image rather than a picture
// (a window's icon). A file the program lacks or holds damaged is drawn as nothing, and told by the
// one warning every damaged picture gets.
QImage image_of(std::string_view resource_path);

}  // namespace velmora::runtime
