#include "runtime/qt/pictures/picture.h"

#include <QImage>
#include <QMessageLogger>
#include <QPainter>
#include <stdexcept>

#include "runtime/qt/pictures/packed_rows.h"
#include "runtime/qt/pictures/picture_file.h"

namespace velmora::runtime {

namespace {

constexpr std::size_t scaled_to_one_and_a_half = 3;

// A picture the build compressed is checked only as it is unpacked to be drawn. Found damaged then,
// with the window already up, it is drawn as nothing, and told by the one warning every damaged
// picture gets.
template <class Drawing>
auto drawn_whole(const Drawing& drawing) -> decltype(drawing()) {
    try {
        return drawing();
    } catch (const std::logic_error& damage) {
        QMessageLogger(nullptr, 0, nullptr, "velmora.picture").warning("%s", damage.what());
        return decltype(drawing())();
    }
}

}  // namespace

Picture::Picture(Decode at_1x, Decode at_2x, Decode at_3x)
    : Picture(Version{std::move(at_1x)}, Version{std::move(at_2x)}, Version{std::move(at_3x)}, Version{}) {}

Picture::Picture(Version at_1x, Version at_2x, Version at_3x, Version at_1_5x)
    : slots_{Slot{1.0, std::move(at_1x), nullptr}, Slot{2.0, std::move(at_2x), nullptr},
             Slot{3.0, std::move(at_3x), nullptr}, Slot{1.5, std::move(at_1_5x), nullptr}} {
    if (!slots_[0].version.decode) throw std::logic_error("a picture needs its version at the standard density");
}

Picture::~Picture() = default;

bool Picture::has(std::size_t index) const { return slots_[index].version.decode || slots_[index].image; }

std::size_t Picture::version_for(double device_pixel_ratio) const {
    if (device_pixel_ratio == slots_[scaled_to_one_and_a_half].density && has(scaled_to_one_and_a_half))
        return scaled_to_one_and_a_half;
    std::size_t wanted = 0;
    if (device_pixel_ratio > 1.0) wanted = device_pixel_ratio > 2.0 ? 2 : 1;
    for (std::size_t index = wanted; index < 3; ++index)
        if (has(index)) return index;
    for (std::size_t index = wanted; index-- > 0;)
        if (has(index)) return index;
    return 0;
}

const QImage& Picture::image(double device_pixel_ratio) const {
    Slot& slot = slots_[version_for(device_pixel_ratio)];
    if (!slot.image) {
        QImage decoded = drawn_whole(slot.version.decode);
        // Only a decoder that left the ratio unset makes this copy the pixels of a shared image.
        if (decoded.devicePixelRatio() != slot.density) decoded.setDevicePixelRatio(slot.density);
        slot.image = std::make_unique<const QImage>(std::move(decoded));
        slot.version.decode = nullptr;
    }
    return *slot.image;
}

// A packed version shown at its own density is drawn straight from its rows, so that the screen's
// copy of the window is the only whole copy of its pixels; any other is decoded once and kept.
void Picture::draw(QPainter& painter, const QRect& area, double device_pixel_ratio) const {
    const Slot& slot = slots_[version_for(device_pixel_ratio)];
    const PackedRows* rows = slot.version.packed && !slot.image ? drawn_whole(slot.version.packed) : nullptr;
    if (rows && slot.density == device_pixel_ratio)
        drawn_whole([&] { rows->draw(painter, area, slot.density); });
    else
        painter.drawImage(QPoint(0, 0), image(device_pixel_ratio));
    if (slot.version.drawn) slot.version.drawn();
}

QImage image_of(std::string_view resource_path) {
    return drawn_whole([resource_path] { return PictureFile::read(resource_path).image(); });
}

QSizeF Picture::size(double device_pixel_ratio) const {
    const Slot& slot = slots_[version_for(device_pixel_ratio)];
    if (const PackedRows* rows = slot.version.packed && !slot.image ? drawn_whole(slot.version.packed) : nullptr)
        return QSizeF(rows->width(), rows->height()) / slot.density;
    return image(device_pixel_ratio).deviceIndependentSize();
}

}  // namespace velmora::runtime
