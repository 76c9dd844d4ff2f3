#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "art_files.h"

namespace velmora::art_test {
namespace {

const char* const picture_names[] = {"background.jpg",     "app.ico",     "calculate-up.gif",
                                     "calculate-down.gif", "exit-up.gif", "exit-down.gif"};

// A fresh folder that is removed again when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "artgen-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The committed pictures are exactly what the generator draws today: nobody
// edited them by hand, and the generator depends on no clock, seed or locale.
TEST(Regeneration, ArtgenReproducesTheCommittedPicturesByteForByte) {
    const TemporaryFolder folder;
    const std::string command = std::string("'") + ARTGEN_PATH + "' '" + folder.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : picture_names) {
        EXPECT_EQ(read_bytes(folder.path() / name), read_bytes(committed_art(name))) << name << " differs";
    }
    std::size_t written = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++written;
    }
    EXPECT_EQ(written, std::size(picture_names)) << "artgen wrote files that are not committed";
}

}  // namespace
}  // namespace velmora::art_test
