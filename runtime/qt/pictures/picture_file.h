#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/qt/pictures/packed_rows.h"

class QResource;

namespace velmora::runtime {

// The one reader of the program's embedded picture files, of three kinds: a picture made ready to
// draw at build time, drawn from the file's own bytes; one packed at build time, drawn from its
// rows; and a file in a codec's format, decoded by Qt's reader for the format its name ends in, so
// that no image plugin is tried on it.
//
// A file that the form names and the program lacks or holds damaged is a fault of the build, as a
// form description that names a control the form lacks is: it throws a std::logic_error that names
// the file and why, as soon as the file is named, unless the build compressed it; a compressed one
// is checked as it is unpacked, when first drawn, and throws then.
class PictureFile {
public:
    // The file at the resource path, its header read and checked.
    static PictureFile read(std::string_view resource_path);

    const std::string& path() const noexcept { return path_; }

    // The file's bytes as they lie in the program, compressed or not.
    std::span<const char> program_bytes() const;

    // The rows of a packed picture, over the program's own bytes where they last; none for a
    // picture of another kind.
    std::optional<PackedRows> packed_rows() const;

    // The whole picture: a ready one over the program's own bytes where they last, any other
    // decoded or unpacked into an image of its own.
    QImage image() const;

private:
    enum class Kind { ready, packed, coded, compressed };
    using Teller = void (*)(std::string_view resource_path, std::string_view why);
    static Kind kind_of(std::span<const char> bytes, std::string_view resource_path, Teller fault);
    PictureFile(std::string path, std::shared_ptr<const QResource> resource, Kind kind)
        : path_(std::move(path)), resource_(std::move(resource)), kind_(kind) {}

    std::string path_;
    std::shared_ptr<const QResource> resource_;
    Kind kind_;
};

}  // namespace velmora::runtime
