#pragma once

#include <QImage>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/qt/packed_rows.h"

class QResource;

namespace velmora::runtime {

// The one reader of the program's embedded picture files, of three kinds: a picture made ready to
// draw at build time, drawn from the file's own bytes; one packed at build time, drawn from its
// rows; and a file in a codec's format, decoded by Qt's reader for the format its name ends in, so
// that no image plugin is tried on it.
class PictureFile {
public:
    // The file at the resource path, its header read and checked, or why it cannot be drawn: a
    // file that is present but damaged is refused here, as soon as it is named, unless the build
    // compressed it; a compressed one is checked as it is unpacked, when first drawn.
    static std::expected<PictureFile, std::string> read(std::string_view resource_path);

    // The whole picture of the file at the resource path, read now; a null image, and a warning
    // that names the file and why, where it cannot be.
    static QImage image_of(std::string_view resource_path);

    const std::string& path() const noexcept { return path_; }

    // The file's bytes as they lie in the program, compressed or not.
    std::span<const char> program_bytes() const;

    // The rows of a packed picture, over the program's own bytes where they last; none for a
    // picture of another kind.
    std::optional<PackedRows> packed_rows() const;

    // The whole picture: a ready one over the program's own bytes where they last, any other
    // decoded or unpacked into an image of its own. Damage that only decoding finds gives a null
    // image, and a warning that names the file and what its reader found.
    QImage image() const;

private:
    enum class Kind { ready, packed, coded, compressed };
    static std::expected<Kind, std::string> kind_of(std::span<const char> bytes, std::string_view resource_path);
    PictureFile(std::string path, std::shared_ptr<const QResource> resource, Kind kind)
        : path_(std::move(path)), resource_(std::move(resource)), kind_(kind) {}

    std::string path_;
    std::shared_ptr<const QResource> resource_;
    Kind kind_;
};

}  // namespace velmora::runtime
