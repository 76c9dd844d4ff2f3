#include "picture_decoder.h"

#include <QResource>
#include <cstdint>
#include <cstring>

#include "runtime/ready_picture.h"

namespace velmora::runtime {

namespace {

// The pixels of a ready picture as a read-only image over the bytes themselves, or a null image if
// the bytes are not a whole ready picture. Qt draws 32-bit pixels only from 32-bit aligned rows, so
// bytes off that boundary, or not held for the program's lifetime, are copied once.
QImage ready_image(const QByteArray& bytes, bool lasting) {
    ReadyPictureHeader header{};
    if (static_cast<std::size_t>(bytes.size()) < sizeof header) return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const std::uint64_t pixel_count = std::uint64_t{header.width} * header.height;
    if (header.tag != ready_picture_tag || header.width > 0x7FFF || header.height > 0x7FFF ||
        static_cast<std::uint64_t>(bytes.size()) != sizeof header + 4 * pixel_count)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + sizeof header;
    const auto format =
        header.flags & ready_picture_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage image(pixels, static_cast<int>(header.width), static_cast<int>(header.height),
                       static_cast<qsizetype>(header.width) * 4, format);
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0;
    return lasting && aligned ? image : image.copy();
}

}  // namespace

QImage load_embedded_picture(std::string_view resource_path) {
    const QResource resource(QString::fromUtf8(resource_path.data(), static_cast<qsizetype>(resource_path.size())));
    if (!resource.isValid()) return {};
    // An uncompressed resource's bytes are the program's own, lasting as long as it does.
    const bool lasting = resource.compressionAlgorithm() == QResource::NoCompression;
    const QByteArray bytes = resource.uncompressedData();
    QImage ready = ready_image(bytes, lasting);
    if (!ready.isNull()) return ready;
    return QImage::fromData(bytes);
}

}  // namespace velmora::runtime
