#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/live_count.h"
#include "runtime/ref.h"

class QImage;

namespace velmora::runtime {

// An image held by reference, drawn for one or more screen densities. Handing a picture from one
// control to another shares the object; nothing draws into a picture once it is made.
class Picture : public LiveCount<Picture> {
public:
    // Makes one version of the picture. Each is called once at most, when its version is first
    // drawn, so the versions a screen does not show cost nothing, not even at start.
    using Decode = std::function<QImage()>;

    // The picture as drawn for screens of one, two and three times the standard density (96 dots
    // per inch); an empty decoder stands for a version that was not drawn.
    explicit Picture(Decode at_1x, Decode at_2x = {}, Decode at_3x = {});
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The version for a screen of this device pixel ratio: 1x up to 1, 2x up to 2, 3x above, or the
    // next larger version drawn, else the largest. Its own device pixel ratio is its density, so
    // every version covers the same logical size; a painter scales it to a fractional ratio.
    const QImage& image(double device_pixel_ratio) const;

private:
    struct Version {
        Decode decode;
        std::unique_ptr<const QImage> image;
    };
    std::size_t version_for(double device_pixel_ratio) const;

    mutable std::array<Version, 3> versions_;
};

}  // namespace velmora::runtime
