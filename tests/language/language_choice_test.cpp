// The language is the desktop's: the first of the user's languages the program has a translation
// into, as the platform's settings list them; English for the rest and for the C and POSIX locales.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"
#include "tools/desktop_session/wait_until.h"

namespace {

using namespace velmora::desktop_session;

struct Choice {
    std::vector<std::string> environment;
    std::string expected;
};

// What a program says under exactly these settings and no others of the language's or the
// display's, and how it ends.
struct Said {
    std::string text;
    int exit_status = -1;
};

Said run_with(const char* program, const std::vector<std::string>& settings) {
    const ScratchFolder folder("velmora-language");
    const auto output = folder.path() / "said";
    std::vector<std::string> environment{"PATH=/usr/bin:/bin"};
    environment.insert(environment.end(), settings.begin(), settings.end());
    ChildProcess child(Command({program}, environment), {.output_file = output});
    const auto status = child.wait_for_exit(default_deadline);
    if (!status || !WIFEXITED(*status)) return {"the program did not end by itself", -1};
    std::string said = read_file(output);
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return {said, WEXITSTATUS(*status)};
}

std::string language_chosen(const std::vector<std::string>& settings) {
    const Said said = run_with(LANGUAGE_PROBE, settings);
    return said.exit_status == 0 ? said.text : "the probe did not end well: " + said.text;
}

class LanguageChoice : public testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, FollowsTheDesktopsSettings) {
    EXPECT_EQ(language_chosen(GetParam().environment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageChoice,
    testing::Values(Choice{{"LANG=de_DE.UTF-8"}, "de"}, Choice{{"LANG=de_AT.UTF-8"}, "de"},
                    Choice{{"LANG=pt_BR.UTF-8"}, "pt_BR"}, Choice{{"LANG=zh_CN.UTF-8"}, "zh_CN"},
                    Choice{{"LANG=ar_EG.UTF-8"}, "ar"}, Choice{{"LANG=he_IL.UTF-8"}, "he"},
                    // The more particular settings stand above LANG, and LANGUAGE's list above all.
                    Choice{{"LANG=fr_FR.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, "ja"},
                    Choice{{"LANG=fr_FR.UTF-8", "LC_ALL=ru_RU.UTF-8"}, "ru"},
                    Choice{{"LANG=de_DE.UTF-8", "LANGUAGE=uk:de"}, "uk"},
                    Choice{{"LANG=en_US.UTF-8", "LANGUAGE=sv:fr"}, "fr"},
                    // A language without a translation, and no language at all, get English.
                    Choice{{"LANG=sv_SE.UTF-8"}, "English"}, Choice{{"LANG=en_GB.UTF-8"}, "English"},
                    Choice{{"LANG=C"}, "English"}, Choice{{"LC_ALL=POSIX"}, "English"}, Choice{{}, "English"}));

// Even before it has a window, the program tells its user in the user's language why it cannot
// start.
TEST(StartFailureInALanguage, SaysWhyInTheUsersLanguage) {
    const Said german = run_with(VELMORA_PROGRAM, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.exit_status, 1);
    EXPECT_EQ(german.text,
              "velmora: kann sein Fenster nicht anzeigen: keine Anzeige eingestellt; starten Sie es in einer "
              "Desktop-Sitzung oder setzen Sie DISPLAY oder WAYLAND_DISPLAY.");
    const Said english = run_with(VELMORA_PROGRAM, {"LANG=C.UTF-8"});
    EXPECT_EQ(english.text,
              "velmora: cannot show its window: no display is set; start it in a desktop session, or set DISPLAY or "
              "WAYLAND_DISPLAY.");
}

}  // namespace
