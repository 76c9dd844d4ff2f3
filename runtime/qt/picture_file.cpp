#include "runtime/qt/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <span>

#include "runtime/formats/packed_picture.h"
#include "runtime/formats/ready_picture.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/ready_pixels.h"

namespace velmora::runtime {

namespace {

Q_LOGGING_CATEGORY(damaged_pictures, "velmora.picture")

// The bytes of an embedded file. An uncompressed resource's bytes are the program's own, mapped
// from its file and lasting as long as it does; a compressed one is unpacked into bytes of its own.
struct ResourceBytes {
    QByteArray bytes;
    bool lasting;

    std::span<const char> span() const { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }
};

ResourceBytes bytes_of(const QResource& resource) {
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()), true};
    return {resource.uncompressedData(), false};
}

// The format a file's name gives.
QByteArray format_named_by(std::string_view resource_path) {
    const std::size_t dot = resource_path.rfind('.');
    if (dot == std::string_view::npos || resource_path.find('/', dot) != std::string_view::npos) return {};
    const std::string_view suffix = resource_path.substr(dot + 1);
    return {suffix.data(), static_cast<qsizetype>(suffix.size())};
}

// A reader for the named format alone. Left to guess, Qt loads every image plugin to try it on the
// content before its own readers, even for a format it reads itself.
class CodecReader {
public:
    CodecReader(QByteArray bytes, const QByteArray& format) : bytes_(std::move(bytes)), buffer_(&bytes_) {
        reader_.setDevice(&buffer_);
        reader_.setFormat(format);
        reader_.setAutoDetectImageFormat(false);
    }
    QImageReader& operator*() { return reader_; }
    QImageReader* operator->() { return &reader_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QImageReader reader_;
};

// How a file of each format the program embeds begins. Making Qt's reader only to read a file's
// header would have Qt look through its image plugins as the form is built, at start; the file is
// read whole, and any damage past its signature told, when it is first drawn.
struct Signature {
    std::string_view format;
    std::string_view first_bytes;
};
constexpr Signature signatures[]{{"png", "\x89PNG\r\n\x1a\n"}, {"gif", "GIF8"}, {"jpg", "\xFF\xD8\xFF"}};

// Why the bytes are not a file of the format the name gives, as far as its signature tells.
std::optional<std::string> signature_fault(std::span<const char> bytes, const QByteArray& format) {
    const std::string named = format.toLower().toStdString();
    const auto signature = std::ranges::find(signatures, named == "jpeg" ? "jpg" : named, &Signature::format);
    if (signature == std::ranges::end(signatures)) return "not in a format the program reads (" + named + ")";
    if (!std::string_view(bytes.data(), bytes.size()).starts_with(signature->first_bytes))
        return "not a picture in the format its name gives (" + named + ")";
    return std::nullopt;
}

}  // namespace

// What kind of picture file the bytes are, or why they cannot be drawn, as far as the header and the
// size tell.
std::expected<PictureFile::Kind, std::string> PictureFile::kind_of(std::span<const char> bytes,
                                                                   std::string_view resource_path) {
    if (tagged(bytes, ready_picture_tag)) {
        if (const auto header = ready_picture_header(bytes); !header)
            return std::unexpected(std::string(header.error()));
        return Kind::ready;
    }
    if (tagged(bytes, packed_picture_tag)) {
        if (const auto header = packed_picture_header(bytes); !header)
            return std::unexpected(std::string(header.error()));
        return Kind::packed;
    }
    if (auto fault = signature_fault(bytes, format_named_by(resource_path))) return std::unexpected(std::move(*fault));
    return Kind::coded;
}

// A file the build compressed is checked as it is unpacked, when it is first drawn: unpacked now, it
// would cost every start in another language the unpacking of its pressed and dense pictures, which
// the screen may never show. Those the build left uncompressed, the first frame's among them, are
// checked where they lie, at no cost.
std::expected<PictureFile, std::string> PictureFile::read(std::string_view resource_path) {
    auto resource = std::make_shared<const QResource>(qstring(resource_path));
    if (!resource->isValid()) return std::unexpected("the program lacks it");
    if (resource->compressionAlgorithm() != QResource::NoCompression)
        return PictureFile(std::string(resource_path), std::move(resource), Kind::compressed);
    const ResourceBytes file = bytes_of(*resource);
    auto kind = kind_of(file.span(), resource_path);
    if (!kind) return std::unexpected(std::move(kind.error()));
    return PictureFile(std::string(resource_path), std::move(resource), *kind);
}

std::span<const char> PictureFile::program_bytes() const {
    return {reinterpret_cast<const char*>(resource_->data()), static_cast<std::size_t>(resource_->size())};
}

QImage PictureFile::image_of(std::string_view resource_path) {
    const auto file = read(resource_path);
    if (file) return file->image();
    qCWarning(damaged_pictures, "the picture %s cannot be drawn: %s", std::string(resource_path).c_str(),
              file.error().c_str());
    return {};
}

std::optional<PackedRows> PictureFile::packed_rows() const {
    if (kind_ != Kind::packed && kind_ != Kind::compressed) return std::nullopt;
    const ResourceBytes file = bytes_of(*resource_);
    if (kind_ == Kind::compressed && !tagged(file.span(), packed_picture_tag)) return std::nullopt;
    auto rows = PackedRows::over(file.bytes);
    if (!rows) return std::nullopt;
    return std::move(*rows);
}

QImage PictureFile::image() const {
    const ResourceBytes file = bytes_of(*resource_);
    QImage image;
    QString reason;
    Kind kind = kind_;
    if (kind == Kind::compressed) {
        const auto unpacked = kind_of(file.span(), path_);
        if (unpacked)
            kind = *unpacked;
        else
            reason = qstring(unpacked.error());
    }
    switch (kind) {
        case Kind::ready: {
            // Checked when the file was read or unpacked; Qt draws 32-bit pixels only from 32-bit aligned rows,
            // so bytes off that boundary, or not held for the program's lifetime, are copied once.
            const auto header = ready_picture_header(file.span());
            if (!header) break;
            const auto* pixels = reinterpret_cast<const uchar*>(file.bytes.constData()) + sizeof(ReadyPictureHeader);
            image = QImage(pixels, static_cast<int>(header->width), static_cast<int>(header->height),
                           static_cast<qsizetype>(header->width) * 4, ready_pixel_format(header->flags));
            const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0;
            if (!file.lasting || !aligned) image = image.copy();
            break;
        }
        case Kind::packed: {
            if (const auto rows = PackedRows::over(file.bytes)) image = rows->unpacked();
            reason = QStringLiteral("its rows are damaged");
            break;
        }
        case Kind::coded: {
            CodecReader reader(file.bytes, format_named_by(path_));
            image = reader->read();
            reason = reader->errorString();
            break;
        }
        case Kind::compressed: break;  // damaged, as its reader says
    }
    if (image.isNull())
        qCWarning(damaged_pictures, "the picture %s cannot be drawn: %s", path_.c_str(), qPrintable(reason));
    return image;
}

}  // namespace velmora::runtime
