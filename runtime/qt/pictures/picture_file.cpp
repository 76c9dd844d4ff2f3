#include "runtime/qt/pictures/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "runtime/formats/packed_picture.h"
#include "runtime/formats/ready_picture.h"
#include "runtime/qt/pictures/ready_pixels.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// The file and why it cannot be drawn, as the build's fault is told: as the form is built, or as
// the picture is first drawn.
[[noreturn]] void cannot_be_read(std::string_view resource_path, std::string_view why) {
    throw std::logic_error("the form names a picture the program cannot read: " + std::string(resource_path) + " (" +
                           std::string(why) + ")");
}

[[noreturn]] void cannot_be_drawn(std::string_view resource_path, std::string_view why) {
    throw std::logic_error("the picture " + std::string(resource_path) + " cannot be drawn: " + std::string(why));
}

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

using Teller = void (*)(std::string_view resource_path, std::string_view why);

// The bytes must be a file of the format the name gives, as far as its signature tells.
void check_signature(std::span<const char> bytes, const QByteArray& format, std::string_view resource_path,
                     Teller fault) {
    const std::string named = format.toLower().toStdString();
    const auto signature = std::ranges::find(signatures, named == "jpeg" ? "jpg" : named, &Signature::format);
    if (signature == std::ranges::end(signatures))
        fault(resource_path, "not in a format the program reads (" + named + ")");
    if (!std::string_view(bytes.data(), bytes.size()).starts_with(signature->first_bytes))
        fault(resource_path, "not a picture in the format its name gives (" + named + ")");
}

// The header's check, which says why a header is damaged.
template <class Header>
void check_header(const Header& header, std::string_view resource_path, Teller fault) {
    if (!header) fault(resource_path, header.error());
}

}  // namespace

// What kind of picture file the bytes are, as far as the header and the size tell.
PictureFile::Kind PictureFile::kind_of(std::span<const char> bytes, std::string_view resource_path, Teller fault) {
    if (tagged(bytes, ready_picture_tag)) {
        check_header(ready_picture_header(bytes), resource_path, fault);
        return Kind::ready;
    }
    if (tagged(bytes, packed_picture_tag)) {
        check_header(packed_picture_header(bytes), resource_path, fault);
        return Kind::packed;
    }
    check_signature(bytes, format_named_by(resource_path), resource_path, fault);
    return Kind::coded;
}

// A file the build compressed is checked as it is unpacked, when it is first drawn: unpacked now, it
// would cost every start in another language the unpacking of its pressed and dense pictures, which
// the screen may never show. Those the build left uncompressed, the first frame's among them, are
// checked where they lie, at no cost.
PictureFile PictureFile::read(std::string_view resource_path) {
    auto resource = std::make_shared<const QResource>(qstring(resource_path));
    if (!resource->isValid()) cannot_be_read(resource_path, "the program lacks it");
    if (resource->compressionAlgorithm() != QResource::NoCompression)
        return {std::string(resource_path), std::move(resource), Kind::compressed};
    const ResourceBytes file = bytes_of(*resource);
    return {std::string(resource_path), std::move(resource), kind_of(file.span(), resource_path, cannot_be_read)};
}

std::span<const char> PictureFile::program_bytes() const {
    return {reinterpret_cast<const char*>(resource_->data()), static_cast<std::size_t>(resource_->size())};
}

std::optional<PackedRows> PictureFile::packed_rows() const {
    if (kind_ != Kind::packed && kind_ != Kind::compressed) return std::nullopt;
    const ResourceBytes file = bytes_of(*resource_);
    if (kind_ == Kind::compressed && !tagged(file.span(), packed_picture_tag)) return std::nullopt;
    try {
        return PackedRows::over(file.bytes);
    } catch (const std::logic_error& why) {
        cannot_be_drawn(path_, why.what());
    }
}

QImage PictureFile::image() const {
    const ResourceBytes file = bytes_of(*resource_);
    const Kind kind = kind_ == Kind::compressed ? kind_of(file.span(), path_, cannot_be_drawn) : kind_;
    switch (kind) {
        case Kind::ready: {
            // Checked when the file was read or unpacked; Qt draws 32-bit pixels only from 32-bit aligned rows,
            // so bytes off that boundary, or not held for the program's lifetime, are copied once.
            const auto header = ready_picture_header(file.span());
            const auto* pixels = reinterpret_cast<const uchar*>(file.bytes.constData()) + sizeof(ReadyPictureHeader);
            QImage image(pixels, static_cast<int>(header->width), static_cast<int>(header->height),
                         static_cast<qsizetype>(header->width) * 4, ready_pixel_format(header->flags));
            const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0;
            return !file.lasting || !aligned ? image.copy() : image;
        }
        case Kind::packed: {
            try {
                return PackedRows::over(file.bytes).unpacked();
            } catch (const std::logic_error& why) {
                cannot_be_drawn(path_, why.what());
            }
        }
        case Kind::coded:
        case Kind::compressed: break;
    }
    CodecReader reader(file.bytes, format_named_by(path_));
    const QImage image = reader->read();
    if (image.isNull()) cannot_be_drawn(path_, reader->errorString().toStdString());
    return image;
}

}  // namespace velmora::runtime
