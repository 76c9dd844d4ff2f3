#include "runtime/qt/pictures/embedded_pictures.h"

#include <QImage>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/qt/pictures/packed_rows.h"
#include "runtime/qt/pictures/picture_file.h"
#include "runtime/qt/pictures/resident_pages.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// A folder of embedded files lists its names from the resource tree alone.
class EmbeddedFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

}  // namespace

std::string scaled_to_one_and_a_half_path(std::string_view resource_path_at_2x) {
    std::string path(resource_path_at_2x);
    if (path.starts_with(":/")) path.insert(1, "/at-1.5");
    return path;
}

// One embedded file, read at most once for every control that shows it, and only when first drawn.
struct EmbeddedPictures::File {
    PictureFile file;
    bool looked_at = false;
    std::optional<PackedRows> packed;
    QImage decoded;

    const PackedRows* rows() {
        if (!looked_at) {
            looked_at = true;
            packed = file.packed_rows();
        }
        return packed ? &*packed : nullptr;
    }
};

// The system brings a file's page into memory with its neighbours, as many as a whole folio of its
// page cache holds (up to 2 MiB, by how the program's file was read or written): a picture's own
// pages given back would leave its neighbours', other languages' pictures among them, in memory. So
// what is given back is the picture's neighbourhood, kept within the files read, since beyond them
// may lie pages the program has written to, which must never be given back.
class EmbeddedPictures::Neighbourhood {
public:
    void take_in(std::span<const char> bytes) {
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
        if (begin < lowest_) {
            lowest_ = begin;
            lowest_bytes_ = bytes.data();
        }
        highest_ = std::max(highest_, begin + bytes.size());
    }

    void give_back_around(std::span<const char> bytes) const {
        constexpr std::uintptr_t reach = std::uintptr_t{2} << 20;
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
        const std::uintptr_t from = std::max(lowest_, begin > reach ? begin - reach : 0);
        const std::uintptr_t to = std::min(highest_, begin + bytes.size() + reach);
        if (from < to) give_back_pages(lowest_bytes_ + (from - lowest_), to - from);
    }

private:
    // The lowest address as a number, for measuring, and as the bytes there, to give back from.
    std::uintptr_t lowest_ = std::numeric_limits<std::uintptr_t>::max();
    const char* lowest_bytes_ = nullptr;
    std::uintptr_t highest_ = 0;
};

EmbeddedPictures::EmbeddedPictures(std::string language)
    : language_(std::move(language)), neighbourhood_(std::make_shared<Neighbourhood>()) {}

EmbeddedPictures::~EmbeddedPictures() {
    for (const auto& [path, file] : files_) neighbourhood_->give_back_around(file->file.program_bytes());
}

Ref<Picture> EmbeddedPictures::picture(const PictureFiles& files) {
    if (files.at_1x.empty()) return nullptr;
    const std::string at_2x = in_language(files.at_2x);
    return std::make_shared<Picture>(version(in_language(files.at_1x), 1), version(at_2x, 2),
                                     version(in_language(files.at_3x), 3), scaled_to_one_and_a_half(at_2x));
}

// The language's folder stands beside the named file: ":/art/exit-up.gif" in ":/art/de/exit-up.gif".
std::string EmbeddedPictures::in_language(std::string_view resource_path) {
    const std::size_t slash = resource_path.rfind('/');
    if (language_.empty() || slash == std::string_view::npos) return std::string(resource_path);
    std::string translated(resource_path);
    translated.insert(slash + 1, language_ + "/");
    return embedded(translated) ? translated : std::string(resource_path);
}

bool EmbeddedPictures::embedded(std::string_view resource_path) {
    const std::size_t slash = resource_path.rfind('/');
    if (slash == std::string_view::npos) return false;
    auto [folder, is_new] = folders_.try_emplace(std::string(resource_path.substr(0, slash)));
    if (is_new) folder->second = EmbeddedFolder(qstring(folder->first)).children();
    const std::string_view name = resource_path.substr(slash + 1);
    return folder->second.contains(qstring(name));
}

// A file that several controls show is read, or unpacked whole, once for them all.
Picture::Version EmbeddedPictures::version(std::string_view resource_path, double density) {
    if (resource_path.empty()) return {};
    auto [found, is_new] = files_.try_emplace(std::string(resource_path));
    if (is_new) {
        try {
            found->second = std::make_shared<File>(File{PictureFile::read(resource_path), false, std::nullopt, {}});
        } catch (...) {
            files_.erase(found);
            throw;
        }
        neighbourhood_->take_in(found->second->file.program_bytes());
    }
    const std::shared_ptr<File> file = found->second;
    auto decode = [file, density] {
        if (file->decoded.isNull()) {
            file->decoded = file->rows() ? file->rows()->unpacked() : file->file.image();
            file->decoded.setDevicePixelRatio(density);
        }
        return file->decoded;
    };
    // A picture made ready at build time is drawn straight from the program's file, and a decoded
    // one was read from it once: either way the pages read are the file's, and are given back.
    return {decode, [file] { return file->rows(); },
            [file, neighbourhood = neighbourhood_] { neighbourhood->give_back_around(file->file.program_bytes()); }};
}

// Made only where the build made it; a screen of one and a half then shows the 2x picture scaled
// down as it is drawn.
Picture::Version EmbeddedPictures::scaled_to_one_and_a_half(std::string_view resource_path_at_2x) {
    if (resource_path_at_2x.empty()) return {};
    const std::string path = scaled_to_one_and_a_half_path(resource_path_at_2x);
    if (!embedded(path)) return {};
    return version(path, 1.5);
}

}  // namespace velmora::runtime
