/*
 * Makes a uniquely named folder with mkdtemp and deletes it recursively on destruction, ignoring
 * any error.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::desktop_session {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    // mkdtemp replaces the six Xs in place and creates the folder readable only by its owner.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmora::desktop_session
