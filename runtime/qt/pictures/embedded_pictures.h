#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <QStringList>

#include "runtime/interface/form_description.h"
#include "runtime/interface/ref.h"
#include "runtime/qt/pictures/picture.h"

class QImage;

namespace velmora::runtime {

class PackedRows;

// The pictures a form names, from the files embedded in the program. Each control gets a picture
// object of its own, but a file that several controls show is read once, and only when one of them
// is first drawn on a screen of that file's density.
//
// Pictures that carry words come in a version for each language, in a folder named after it beside
// the file the form names: in German, ":/art/calculate-up.gif" is drawn from
// ":/art/de/calculate-up.gif" where the program has that file, and from the named file, the English
// one, where it has not (a picture without words has no other version).
class EmbeddedPictures {
public:
    // `language` is the name of the folder of the language's pictures (as "de" or "pt_BR"), or empty
    // for the files the form names.
    explicit EmbeddedPictures(std::string language = {});
    // The files are read as the form is built, but a picture may not be drawn for a long time, or
    // never, on a screen of another density: the pages that reading their headers brought in from
    // the program's file are given back once all are read, neighbours and all.
    ~EmbeddedPictures();
    EmbeddedPictures(const EmbeddedPictures&) = delete;
    EmbeddedPictures& operator=(const EmbeddedPictures&) = delete;

    // The picture of these files, or none for a control without one. A file the program lacks, at
    // any density, or holds damaged is a fault of the build, which would leave a hole in the window:
    // it throws as PictureFile::read says.
    Ref<Picture> picture(const PictureFiles& files);

private:
    Picture::Version version(std::string_view resource_path, double density);
    Picture::Version scaled_to_one_and_a_half(std::string_view resource_path_at_2x);

    struct File;
    class Neighbourhood;
    bool embedded(std::string_view resource_path);
    std::string in_language(std::string_view resource_path);

    std::string language_;
    std::map<std::string, std::shared_ptr<File>, std::less<>> files_;
    // Where the files read lie in the program, for giving back their pages.
    std::shared_ptr<Neighbourhood> neighbourhood_;
    // The names in each folder of the embedded files, listed once: looking a name up there does not
    // touch the file's bytes, which a screen of another density never reads.
    std::map<std::string, QStringList, std::less<>> folders_;
};

// Where the build puts a picture drawn for twice the density as a screen of one and a half times
// shows it, scaled down ahead of time: beside the file, under the prefix "/at-1.5".
std::string scaled_to_one_and_a_half_path(std::string_view resource_path_at_2x);

}  // namespace velmora::runtime
