#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

#include "runtime/formats/packed_picture.h"

class QPainter;
class QRect;

namespace velmora::runtime {

// A packed picture (runtime/formats/packed_picture.h) over bytes that last as long as it does, its header
// and band table checked once. Its rows are unpacked only as they are drawn.
class PackedRows {
public:
    // The picture the bytes hold. Bytes that hold no whole packed picture are a fault of the build,
    // thrown as a std::logic_error that says why.
    static PackedRows over(QByteArray bytes);

    int width() const { return static_cast<int>(header_.width); }
    int height() const { return static_cast<int>(header_.height); }
    QImage::Format format() const;

    // Draws the rows that the area needs (in the painter's logical pixels, from the top-left corner
    // of the picture), unpacked band by band into a buffer of one band, each band unscaled on a
    // painter whose device has the picture's density. Damaged rows throw a std::logic_error; what
    // was drawn before them stays.
    void draw(QPainter& painter, const QRect& area, double density) const;

    // The whole picture, unpacked into an image of its own; damaged rows throw a std::logic_error.
    QImage unpacked() const;

private:
    PackedRows(QByteArray bytes, const PackedPictureHeader& header) : bytes_(std::move(bytes)), header_(header) {}

    int band_height(std::uint32_t band) const;
    std::size_t band_start(std::uint32_t band) const;  // in words from the start of the bytes
    void unpack_band(std::uint32_t band, std::uint32_t* pixels) const;
    std::uint32_t word(std::size_t index) const;

    QByteArray bytes_;
    PackedPictureHeader header_;
};

}  // namespace velmora::runtime
