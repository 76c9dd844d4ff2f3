#include "picture_decoder.h"

#include <QBuffer>
#include <QImageReader>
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

// The format a file's name gives.
QByteArray format_named_by(std::string_view resource_path) {
    const std::size_t dot = resource_path.rfind('.');
    if (dot == std::string_view::npos || resource_path.find('/', dot) != std::string_view::npos) return {};
    const std::string_view suffix = resource_path.substr(dot + 1);
    return {suffix.data(), static_cast<qsizetype>(suffix.size())};
}

// Decodes with the reader for the named format alone. Left to guess, Qt loads every image plugin
// to try it on the content before its own readers, even for a format it reads itself.
QImage decode_as(QByteArray bytes, const QByteArray& format) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
    return decode_as(bytes, format_named_by(resource_path));
}

}  // namespace velmora::runtime
