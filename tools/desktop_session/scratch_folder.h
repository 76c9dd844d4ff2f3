#pragma once

#include <filesystem>
#include <string_view>

namespace velmora::desktop_session {

// A fresh folder of this user's alone in the temporary directory, removed with everything in it
// when this object goes.
class ScratchFolder {
public:
    // The folder's name begins with the prefix, so that one left behind by a killed run says whose it was.
    explicit ScratchFolder(std::string_view prefix);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmora::desktop_session
