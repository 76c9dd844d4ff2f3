// The language is the desktop's: the first of the user's languages the program has a translation
// into, as the platform's settings list them; English for the rest and for the C and POSIX locales.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QString>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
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

Said run_with(const std::vector<std::string>& command, const std::vector<std::string>& settings) {
    const ScratchFolder folder("velmora-language");
    const auto output = folder.path() / "said";
    std::vector<std::string> environment{"PATH=/usr/bin:/bin"};
    // In the sanitizer build, the leak checker's settings (what third-party libraries keep until the
    // end is passed over) go to the program as well; they say nothing of its language.
    for (const char* sanitizer_setting : {"LSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(sanitizer_setting)) {
            std::string setting = sanitizer_setting;
            environment.push_back(setting.append("=").append(value));
        }
    environment.insert(environment.end(), settings.begin(), settings.end());
    ChildProcess child(Command(command, environment), {.output_file = output});
    const auto status = child.wait_for_exit(default_deadline);
    if (!status || !WIFEXITED(*status)) return {"the program did not end by itself", -1};
    std::string said = read_file(output);
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return {said, WEXITSTATUS(*status)};
}

// The probe's last line: what it says on standard error stands before it.
std::string probe_says(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
    std::vector<std::string> command{LANGUAGE_PROBE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const Said said = run_with(command, settings);
    if (said.exit_status != 0) return "the probe did not end well: " + said.text;
    return said.text.substr(said.text.rfind('\n') + 1);
}

std::string language_chosen(const std::vector<std::string>& settings) { return probe_says({}, settings); }

// A machine whose only faces are Liberation's, which draw Latin, Greek and Cyrillic alone; its
// cache is the folder's, so that the machine's own is not touched.
class FontsOfLiberationOnly {
public:
    FontsOfLiberationOnly() : folder_("velmora-fonts") {
        std::ofstream(folder_.path() / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <dir>/usr/share/fonts/truetype/liberation</dir>\n"
               "  <dir>/usr/share/fonts/truetype/liberation2</dir>\n"
               "  <cachedir>"
            << (folder_.path() / "cache").string() << "</cachedir>\n</fontconfig>\n";
    }
    std::string setting() const { return "FONTCONFIG_FILE=" + (folder_.path() / "fonts.conf").string(); }

private:
    ScratchFolder folder_;
};

void PrintTo(const Choice& choice, std::ostream* out) {
    for (const std::string& setting : choice.environment) *out << setting << ' ';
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
                    // English is a language the program speaks: put first, it wins.
                    Choice{{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, "English"},
                    Choice{{"LANG=en_GB.UTF-8", "LANGUAGE=en_GB:fr"}, "English"},
                    // A language without a translation, and no language at all, get English.
                    Choice{{"LANG=sv_SE.UTF-8"}, "English"}, Choice{{"LANG=en_GB.UTF-8"}, "English"},
                    Choice{{"LANG=C"}, "English"}, Choice{{"LC_ALL=POSIX"}, "English"}, Choice{{}, "English"},
                    // Under the C and POSIX locales LANGUAGE is not read.
                    Choice{{"LC_ALL=C", "LANGUAGE=de"}, "English"}, Choice{{"LANG=POSIX", "LANGUAGE=fr"}, "English"},
                    Choice{{"LANG=C.UTF-8", "LANGUAGE=ru"}, "English"}));

// Without a face for the script the words would be empty boxes; a Latin or Cyrillic language is
// still spoken, since Liberation draws it.
TEST(MissingFaces, GiveEnglish) {
    const FontsOfLiberationOnly fonts;
    for (const char* locale : {"ar_EG", "he_IL", "zh_CN", "ja_JP", "ko_KR"})
        EXPECT_EQ(language_chosen({"LANG=" + std::string(locale) + ".UTF-8", fonts.setting()}), "English") << locale;
    EXPECT_EQ(language_chosen({"LANG=ru_RU.UTF-8", fonts.setting()}), "ru");
}

TEST(MissingFaces, AreNamedOnceWithTheirPackage) {
    const FontsOfLiberationOnly fonts;
    const Said arabic = run_with({VELMORA_PROGRAM}, {"LANG=ar_EG.UTF-8", fonts.setting()});
    EXPECT_EQ(arabic.exit_status, 1);
    EXPECT_EQ(arabic.text,
              "velmora: no face installed can draw Arabic, so the window speaks English; the Debian package "
              "fonts-noto-core brings one.\n"
              "velmora: cannot show its window: no display is set; start it in a desktop session, or set DISPLAY or "
              "WAYLAND_DISPLAY.");
    const Said japanese = run_with({LANGUAGE_PROBE}, {"LANG=ja_JP.UTF-8", fonts.setting()});
    EXPECT_EQ(japanese.text,
              "velmora.faces: no face installed can draw Japanese, so the window speaks English; the Debian package "
              "fonts-noto-cjk brings one.\nEnglish");
}

struct Regional {
    std::string locale;
    std::string expected;
};

void PrintTo(const Regional& regional, std::ostream* out) { *out << regional.locale; }

class RegionalNumbers : public testing::TestWithParam<Regional> {};

// Numbers are written as the user's own country writes the language, and as the language's main
// country does where the user's locale is of another language.
TEST_P(RegionalNumbers, FollowTheUsersCountry) {
    const std::string& locale = GetParam().locale;
    EXPECT_EQ(probe_says({"172.5"}, {"LANG=" + locale + ".UTF-8"}), GetParam().expected) << locale;
}

INSTANTIATE_TEST_SUITE_P(Pairs, RegionalNumbers,
                         testing::Values(Regional{"de_DE", "172,5 Grad"}, Regional{"de_AT", "172,5 Grad"},
                                         Regional{"de_CH", "172.5 Grad"}, Regional{"ar_EG", "١٧٢٫٥ درجة"},
                                         Regional{"ar_MA", "172,5 درجة"}, Regional{"fr_FR", "172,5 degrés"},
                                         Regional{"it_CH", "172.5 gradi"}));

TEST(NumbersOfAnotherLocale, AreTheLanguagesOwn) {
    // A Swiss user reading German through LANGUAGE while the locale is French: Germany's comma.
    EXPECT_EQ(probe_says({"172.5"}, {"LANG=fr_CH.UTF-8", "LANGUAGE=de"}), "172,5 Grad");
    // A Swiss user whose first language the program lacks, German second: Switzerland's numbers.
    EXPECT_EQ(probe_says({"172.5"}, {"LANG=de_CH.UTF-8", "LANGUAGE=sv:de"}), "172.5 Grad");
    // A Swiss locale with German asked for as in Germany: the numbers are still Switzerland's.
    EXPECT_EQ(probe_says({"172.5"}, {"LANG=de_CH.UTF-8", "LANGUAGE=de_DE"}), "172.5 Grad");
    // A German locale for messages but numbers of Switzerland's.
    EXPECT_EQ(probe_says({"172.5"}, {"LANG=de_DE.UTF-8", "LC_NUMERIC=de_CH.UTF-8"}), "172.5 Grad");
}

// Even before it has a window, the program tells its user in the user's language why it cannot
// start.
TEST(StartFailureInALanguage, SaysWhyInTheUsersLanguage) {
    const Said german = run_with({VELMORA_PROGRAM}, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.exit_status, 1);
    EXPECT_EQ(german.text,
              "velmora: kann sein Fenster nicht anzeigen: keine Anzeige eingestellt; starten Sie es in einer "
              "Desktop-Sitzung oder setzen Sie DISPLAY oder WAYLAND_DISPLAY.");
    // A terminal takes a line's direction from its first letter that has one: in Arabic and Hebrew
    // the line must read from the right although the command's Latin name stands first.
    for (const char* locale : {"LANG=ar_EG.UTF-8", "LANG=he_IL.UTF-8"}) {
        const Said said = run_with({VELMORA_PROGRAM}, {locale});
        EXPECT_EQ(said.exit_status, 1) << locale;
        EXPECT_TRUE(said.text.starts_with("\u200Fvelmora: ")) << locale << ": " << said.text;
        EXPECT_TRUE(QString::fromStdString(said.text).isRightToLeft()) << locale << ": " << said.text;
    }
    const Said english = run_with({VELMORA_PROGRAM}, {"LANG=C.UTF-8"});
    EXPECT_EQ(english.text,
              "velmora: cannot show its window: no display is set; start it in a desktop session, or set DISPLAY or "
              "WAYLAND_DISPLAY.");
}

}  // namespace
