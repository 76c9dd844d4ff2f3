/*
 * Holds up to three densities of one image, each made by its own decoder only when first asked
 * for. image() lets version_for pick the version for a screen's device pixel ratio, runs that
 * version's decoder once, stamps the result with its density and keeps it. The decoder is then
 * dropped, and version_for goes on finding the version by its kept image.
 */
#include "runtime/picture.h"

#include <QImage>
#include <stdexcept>

namespace velmora::runtime {

Picture::Picture(Decode at_1x, Decode at_2x, Decode at_3x)
    : versions_{Version{std::move(at_1x), nullptr}, Version{std::move(at_2x), nullptr},
                Version{std::move(at_3x), nullptr}} {
    if (!versions_[0].decode) throw std::invalid_argument("a picture needs its version at the standard density");
}

Picture::~Picture() = default;

std::size_t Picture::version_for(double device_pixel_ratio) const {
    std::size_t wanted = 0;
    // A ratio of 1.5 wants index 1 (2x) and 2.5 wants index 2 (3x); anything up to 1 wants index
    // 0.
    if (device_pixel_ratio > 1.0) wanted = device_pixel_ratio > 2.0 ? 2 : 1;
    for (std::size_t index = wanted; index < versions_.size(); ++index)
        if (versions_[index].decode || versions_[index].image) return index;
    // Reached only when no larger version exists; with ratio 2.5 and only 1x and 2x given, this
    // walks down from index 2 and returns 1.
    for (std::size_t index = wanted; index-- > 0;)
        if (versions_[index].decode || versions_[index].image) return index;
    return 0;
}

const QImage& Picture::image(double device_pixel_ratio) const {
    const std::size_t index = version_for(device_pixel_ratio);
    Version& version = versions_[index];
    if (!version.image) {
        QImage decoded = version.decode();
        const auto density = static_cast<qreal>(index + 1);
        // Only a decoder that left the ratio unset makes this copy the pixels of a shared image.
        if (decoded.devicePixelRatio() != density) decoded.setDevicePixelRatio(density);
        version.image = std::make_unique<const QImage>(std::move(decoded));
        // Clearing the decoder means it runs at most once and lets go of what it captured; the
        // kept image now marks the version as present.
        version.decode = nullptr;
    }
    return *version.image;
}

}  // namespace velmora::runtime
