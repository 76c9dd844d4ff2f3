#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "art_files.h"
#include "tests/support/languages.h"
#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"

namespace velmora::art_test {
namespace {

const char* const picture_names[] = {
    "background.jpg", "app.ico", "calculate-up.gif", "calculate-down.gif", "exit-up.gif", "exit-down.gif",
    // The same pictures drawn for screens of twice and three times the density.
    "background@2x.jpg", "background@3x.jpg", "calculate-up@2x.png", "calculate-up@3x.png", "calculate-down@2x.png",
    "calculate-down@3x.png", "exit-up@2x.png", "exit-up@3x.png", "exit-down@2x.png", "exit-down@3x.png",
    // The icon theme's clock, drawn for each size.
    "icons/velmora.svg", "icons/velmora-16.png", "icons/velmora-22.png", "icons/velmora-24.png", "icons/velmora-32.png",
    "icons/velmora-48.png", "icons/velmora-64.png", "icons/velmora-128.png", "icons/velmora-256.png"};

// Every other language's button pictures, in a folder of its own under the English names.
const char* const button_picture_names[] = {"calculate-up.gif",      "calculate-down.gif",    "exit-up.gif",
                                            "exit-down.gif",         "calculate-up@2x.png",   "calculate-up@3x.png",
                                            "calculate-down@2x.png", "calculate-down@3x.png", "exit-up@2x.png",
                                            "exit-up@3x.png",        "exit-down@2x.png",      "exit-down@3x.png"};

std::vector<std::filesystem::path> every_picture_name() {
    std::vector<std::filesystem::path> names(std::begin(picture_names), std::end(picture_names));
    for (const std::string& language : velmora::test_support::translated_languages())
        for (const char* name : button_picture_names) names.push_back(std::filesystem::path(language) / name);
    return names;
}

using desktop_session::ChildProcess;
using desktop_session::Command;
using desktop_session::ScratchFolder;

struct Run {
    int status;          // the exit status, or -1 if artgen did not exit normally
    std::string errors;  // what it wrote, standard output and error together
};

Run run_artgen(const std::filesystem::path& output) {
    const ScratchFolder scratch("artgen");
    const std::filesystem::path errors = scratch.path() / "errors";
    std::optional<int> status;
    {
        ChildProcess artgen(Command({ARTGEN_PATH, output.string()}, desktop_session::clean_environment()),
                            {.output_file = errors});
        // Only a hang should reach this: under the sanitizers on a busy machine a whole run has taken
        // more than five minutes.
        status = artgen.wait_for_exit(std::chrono::minutes(20));
    }
    const bool exited = status && WIFEXITED(*status);
    return {exited ? WEXITSTATUS(*status) : -1, desktop_session::read_file(errors)};
}

// The committed pictures are exactly what the generator draws today: nobody
// edited them by hand, and the generator depends on no clock, seed or locale.
TEST(Regeneration, ArtgenReproducesTheCommittedPicturesByteForByte) {
    const ScratchFolder folder("artgen");
    ASSERT_EQ(run_artgen(folder.path()).status, 0);
    const std::vector<std::filesystem::path> names = every_picture_name();
    for (const auto& name : names)
        EXPECT_EQ(read_bytes(folder.path() / name), read_bytes(committed_art(name))) << name << " differs";
    std::size_t written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file()) ++written;
    EXPECT_EQ(written, names.size()) << "artgen wrote files that are not committed";
}

// When a picture cannot be written, artgen must fail the build and say which file and why, rather
// than leave a missing or half-written picture behind unnoticed.
testing::AssertionResult failed_saying(const Run& run, const std::string& reason) {
    if (run.status != EXIT_FAILURE)
        return testing::AssertionFailure() << "exit status " << run.status << ", standard error: " << run.errors;
    if (!run.errors.starts_with("artgen: ") || !run.errors.contains(reason))
        return testing::AssertionFailure() << "standard error: " << run.errors;
    return testing::AssertionSuccess();
}

TEST(ArtgenWriteFailure, OutputFolderUnderAFile) {
    const ScratchFolder scratch("artgen");
    std::ofstream(scratch.path() / "file").put('x');
    EXPECT_TRUE(failed_saying(run_artgen(scratch.path() / "file" / "art"), "Not a directory"));
}

TEST(ArtgenWriteFailure, PictureNameTakenByAFolder) {
    const ScratchFolder scratch("artgen");
    std::filesystem::create_directory(scratch.path() / "background.jpg");
    EXPECT_TRUE(failed_saying(run_artgen(scratch.path()), "background.jpg: Is a directory"));
}

// The icon's few kilobytes fit in the stream's buffer, so the full disk shows only when it is closed.
TEST(ArtgenWriteFailure, FullDiskLeavesNoHalfWrittenPicture) {
    ASSERT_TRUE(std::filesystem::exists("/dev/full")) << "no /dev/full to stand for a full disk";
    const ScratchFolder scratch("artgen");
    std::filesystem::create_symlink("/dev/full", scratch.path() / "app.ico");
    EXPECT_TRUE(failed_saying(run_artgen(scratch.path()), "app.ico: No space left on device"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(scratch.path() / "app.ico")));
}

}  // namespace
}  // namespace velmora::art_test
