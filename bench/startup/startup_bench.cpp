// Start-up of velmora against a bare Qt window with the same plain widgets, in one virtual desktop
// session, at each screen scale asked for (QT_SCALE_FACTOR, as a dense screen gets): the time from
// spawning each program to its first painted frame, the processor time and resident memory it has
// used by then, over interleaved pairs of runs; the memory once more when each has settled, a
// second later; then, under callgrind, the instructions each executes before it hands its first
// frame to the X server, a figure that other work on the machine does not move. Prints each pair,
// the medians, and for each figure at each scale the median of the pairwise ratios, how far it can
// be trusted, and its target. In a locale asked for, both programs start under it, as a desktop set to
// that language starts them, and every run of the program must show a window in that language.

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "first_frame.h"
#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/session.h"

namespace {

using namespace velmora::bench;
using velmora::desktop_session::Command;
using velmora::desktop_session::Session;
using namespace std::chrono_literals;

// Which measurements a run makes.
enum class Measure { both, time, instructions };

struct Options {
    std::string program = VELMORA_PROGRAM;
    std::string reference = BARE_WINDOW_PROGRAM;
    // Wall times scatter with other work on the machine, pair ratios by some ten per cent: their
    // median comes within about one per cent only over a couple of hundred pairs (45 left it
    // swinging by three per cent from run to run). An instruction count hardly varies from run to
    // run, and a run under callgrind is slow; so is waiting for a program to settle.
    int pairs = 201;
    // At the denser scales the memory is the timed runs' target, and it hardly varies.
    int dense_pairs = 21;
    int warm_up_pairs = 2;
    int settled_pairs = 5;
    int instruction_pairs = 3;
    std::string frame_directory;
    Measure measure = Measure::both;
    // The standard density first, then the scales of dense screens: one and a half, twice and three
    // times.
    std::vector<std::string> scales = {"1", "1.5", "2", "3"};
    // The locales measured in, such as de_DE.UTF-8; none measures in the caller's own.
    std::vector<std::string> locales;
};

void print_usage() {
    std::puts(
        "usage: startup_bench [--scales LIST] [--pairs N] [--dense-pairs N] [--warm-up N] [--settled-pairs N]\n"
        "                     [--instruction-pairs N] [--program PATH] [--reference PATH] [--keep-frames DIR]\n"
        "                     [--locales LIST] [--time-only | --instructions]\n"
        "  --scales LIST          the screen scales, QT_SCALE_FACTOR, separated by commas (1,1.5,2,3)\n"
        "  --locales LIST         locales to start both programs in, as LANG, LC_ALL and LANGUAGE, separated\n"
        "                         by commas (de_DE.UTF-8,ar_EG.UTF-8); the program must show its window in\n"
        "                         each one's language. Without it, both run in the caller's own\n"
        "  --pairs N              timed pairs of runs at the scale 1 (201)\n"
        "  --dense-pairs N        timed pairs of runs at each other scale (21)\n"
        "  --warm-up N            timed pairs run first and not counted (2)\n"
        "  --settled-pairs N      pairs of runs at each scale whose memory is read a second after the first\n"
        "                         frame (5)\n"
        "  --instruction-pairs N  pairs of runs under callgrind at each scale (3)\n"
        "  --program PATH         the program measured (velmora of this build)\n"
        "  --reference PATH       the bare window it is held against (bare_window of this build)\n"
        "  --keep-frames DIR      keep each window at its first frame and a second later, as PPM files\n"
        "  --time-only            time the runs only, without callgrind\n"
        "  --instructions         count instructions under callgrind only");
}

double scale_value(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0 && value <= 8))
        throw std::invalid_argument("not a screen scale: " + std::string(text));
    return value;
}

// The locale names given, each a language with its country, encoding or variant, such as ar_EG.UTF-8.
std::vector<std::string> locale_list(std::string_view text) {
    std::vector<std::string> locales;
    for (const auto part : std::views::split(text, ',')) {
        const std::string locale(part.begin(), part.end());
        if (locale.empty() || locale.find_first_of("=: /") != std::string::npos)
            throw std::invalid_argument("not a locale: " + locale);
        locales.push_back(locale);
    }
    return locales;
}

std::vector<std::string> scale_list(std::string_view text) {
    std::vector<std::string> scales;
    for (const auto part : std::views::split(text, ',')) {
        const std::string_view scale(part.begin(), part.end());
        scale_value(scale);
        scales.emplace_back(scale);
    }
    return scales;
}

int count_argument(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("not a count: " + std::string(text));
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            print_usage();
            std::exit(EXIT_SUCCESS);
        }
        if (option == "--instructions" || option == "--time-only") {
            options.measure = option == "--instructions" ? Measure::instructions : Measure::time;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
        if (option == "--pairs")
            options.pairs = std::max(1, count_argument(value));
        else if (option == "--dense-pairs")
            options.dense_pairs = std::max(1, count_argument(value));
        else if (option == "--scales")
            options.scales = scale_list(value);
        else if (option == "--locales")
            options.locales = locale_list(value);
        else if (option == "--warm-up")
            options.warm_up_pairs = count_argument(value);
        else if (option == "--settled-pairs")
            options.settled_pairs = count_argument(value);
        else if (option == "--instruction-pairs")
            options.instruction_pairs = std::max(1, count_argument(value));
        else if (option == "--program")
            options.program = value;
        else if (option == "--reference")
            options.reference = value;
        else if (option == "--keep-frames")
            options.frame_directory = value;
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    return options;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Sample {
    StartUp start_up;
    double instructions = -1;  // executed before the first frame, when counted
};

struct Pair {
    Sample program, reference;
};

// A program as the benchmark starts it: as it is, or under callgrind, which writes what the
// program has executed so far each time it is about to hand a frame to the window system; the
// first of those dumps holds the instructions before the first frame.
class Subject {
public:
    Subject(const std::string& program, const std::vector<std::string>& environment,
            std::optional<std::filesystem::path> profile_directory)
        : command_(arguments(program, profile_directory), environment),
          profile_directory_(std::move(profile_directory)) {}

    Sample measure(FirstFrameWatch& watch, std::chrono::milliseconds settle) const {
        if (!profile_directory_) return {watch.measure(command_, 20s, settle)};
        const std::filesystem::path first_dump = *profile_directory_ / "callgrind.out.1";
        std::filesystem::remove(first_dump);
        Sample sample{watch.measure(command_, 600s)};
        sample.instructions = instructions_before_first_frame(first_dump);
        return sample;
    }

private:
    static std::vector<std::string> arguments(const std::string& program,
                                              const std::optional<std::filesystem::path>& profile_directory) {
        if (!profile_directory) return {program};
        return {"/usr/bin/valgrind", "--tool=callgrind", "--dump-before=QBackingStore::flush*",
                "--callgrind-out-file=" + (*profile_directory / "callgrind.out").string(), program};
    }

    // Callgrind's first dump is taken as the first frame goes to the screen.
    double instructions_before_first_frame(const std::filesystem::path& first_dump) const {
        std::ifstream dump(first_dump);
        std::string line;
        while (std::getline(dump, line))
            if (line.starts_with("totals: ")) return std::stod(line.substr(8));
        throw std::runtime_error("callgrind left no count before the first frame of " + command_.program());
    }

    Command command_;
    std::optional<std::filesystem::path> profile_directory_;
};

// Alternates which program goes first, so that neither always runs in the other's wake.
Pair run_pair(FirstFrameWatch& watch, const Subject& program, const Subject& reference, int index,
              std::chrono::milliseconds settle) {
    Pair pair{};
    if (index % 2 == 0) {
        pair.program = program.measure(watch, settle);
        pair.reference = reference.measure(watch, settle);
    } else {
        pair.reference = reference.measure(watch, settle);
        pair.program = program.measure(watch, settle);
    }
    return pair;
}

// The machine's load average over the last minute, from /proc/loadavg, or -1.
double load_average() {
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

std::string label(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// One figure over all pairs: the program's values, the reference's, and their ratio pair by pair,
// held against the most the ratio may be, where there is a target.
struct Figure {
    const char* name;
    double (*value)(const Sample&);
    int decimals;
    std::optional<double> target;
    std::vector<double> program = {}, reference = {}, ratios = {};

    void add(const Pair& pair) {
        program.push_back(value(pair.program));
        reference.push_back(value(pair.reference));
        ratios.push_back(program.back() / reference.back());
    }
};

// Under callgrind the programs run many times slower and in more memory: only the count holds. The
// wall time is held to its target on a standard screen only: within 2 % in the caller's own locale,
// within 5 % in a language asked for, whose translation and faces the program loads as it starts.
std::vector<Figure> timed_figures(bool standard, bool in_language) {
    std::optional<double> frame_target;
    if (standard) frame_target = in_language ? 1.05 : 1.02;
    return {{"first frame, ms", [](const Sample& s) { return s.start_up.milliseconds; }, 1, frame_target},
            {"processor time by then, ms", [](const Sample& s) { return s.start_up.processor_milliseconds; }, 1, {}},
            {"resident memory then, KiB", [](const Sample& s) { return s.start_up.resident_kib; }, 0, 1.05}};
}

// What the programs hold once the work left for after the first frame is done.
std::vector<Figure> settled_figures() {
    return {{"resident memory a second later, KiB", [](const Sample& s) { return s.start_up.settled_kib; }, 0, {}}};
}

std::vector<Figure> counted_figures() {
    return {{"instructions before first frame, M", [](const Sample& s) { return s.instructions / 1e6; }, 2, 1.05}};
}

void print_pairs(const Options& options, std::vector<Figure>& figures, const std::vector<Pair>& pairs) {
    const std::string program = label(options.program), reference = label(options.reference);
    std::printf("\n%4s", "pair");
    for (const Figure& figure : figures) std::printf("  %-36s", figure.name);
    std::printf("\n%4s", "");
    for (std::size_t i = 0; i < figures.size(); ++i)
        std::printf("  %12.12s %12.12s %9s", program.c_str(), reference.c_str(), "ratio");
    std::printf("\n");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::printf("%4zu", i + 1);
        for (Figure& figure : figures) {
            figure.add(pairs[i]);
            std::printf("  %12.*f %12.*f %9.3f", figure.decimals, figure.program.back(), figure.decimals,
                        figure.reference.back(), figure.ratios.back());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

// The range that holds the true median of the ratios with 95 % confidence, from the sorted ratios
// themselves (the order statistics about the middle, by the normal approximation to the binomial
// count of ratios below the median), or nothing over too few pairs to say.
std::optional<std::pair<double, double>> median_interval(std::vector<double> ratios) {
    const auto n = static_cast<double>(ratios.size());
    const auto below = static_cast<std::ptrdiff_t>(std::floor(n / 2 - 0.98 * std::sqrt(n)));
    if (ratios.size() < 10 || below < 0) return std::nullopt;
    std::ranges::sort(ratios);
    return std::pair{ratios[static_cast<std::size_t>(below)],
                     ratios[ratios.size() - 1 - static_cast<std::size_t>(below)]};
}

// The figures of one screen scale in one locale.
struct ScaleFigures {
    std::string scale;
    std::string locale;
    std::vector<Figure> figures;
};

// The locale a measurement runs in (none: the caller's own) and the title the program's window has
// in English. Qt chooses the language from LANG, LC_ALL and LANGUAGE; a program whose window still
// has the English title has not started in the language asked for, and its figures would be
// English ones under another name.
struct Language {
    std::string locale;
    std::string english_title;

    void require_in(const std::vector<Pair>& pairs) const {
        if (locale.empty() || pairs.empty()) return;
        for (const Pair& pair : pairs) {
            const std::string& title = pair.program.start_up.title;
            if (title.empty() || title == english_title)
                throw std::runtime_error("the program did not start in " + locale + ": its window's title is \"" +
                                         title + "\", as in English");
        }
        std::printf("  its window in %s: \"%s\"\n", locale.c_str(), pairs.front().program.start_up.title.c_str());
    }
};

// What a desktop set to the locale hands its programs: the C library and Qt read LC_ALL and LANG,
// and the languages asked for in LANGUAGE.
std::vector<std::string> locale_settings(const std::string& locale) {
    return {"LANG=" + locale, "LC_ALL=" + locale, "LANGUAGE=" + locale.substr(0, locale.find_first_of(".@"))};
}

// Qt takes the language and the way numbers are written from those variables and its own locale
// data, whether the C library has the locale or not; without it, only the C library's own formatting
// falls back to C. Said here, so that figures from machines with and without it are not confused.
void describe_locale(const std::string& locale) {
    const locale_t handle = ::newlocale(LC_ALL_MASK, locale.c_str(), nullptr);
    if (handle) ::freelocale(handle);
    std::printf("\n-- in %s (LANG, LC_ALL and LANGUAGE)%s\n", locale.c_str(),
                handle ? "" : ": the C library has no such locale; Qt chooses the language without it");
}

void print_summary(const Options& options, const std::vector<ScaleFigures>& summary) {
    std::printf("\nmedians (%s / %s):\n", label(options.program).c_str(), label(options.reference).c_str());
    for (const auto& [scale, locale, figures] : summary) {
        std::printf("at scale %s%s%s:\n", scale.c_str(), locale.empty() ? "" : " in ", locale.c_str());
        for (const Figure& figure : figures) {
            std::printf("  %-36s %12.*f %12.*f   over %3zu pairs, median of ratios %.3f", figure.name, figure.decimals,
                        median(figure.program), figure.decimals, median(figure.reference), figure.ratios.size(),
                        median(figure.ratios));
            if (const auto interval = median_interval(figure.ratios))
                std::printf(" (95 %% within %.3f to %.3f)", interval->first, interval->second);
            if (figure.target)
                std::printf("   target at most %.2f: %s", *figure.target,
                            median(figure.ratios) <= *figure.target ? "met" : "MISSED");
            std::printf("\n");
        }
    }
}

std::vector<Pair> run_pairs(FirstFrameWatch& watch, const Subject& program, const Subject& reference, int warm_up,
                            int count, std::chrono::milliseconds settle = {}) {
    for (int i = 0; i < warm_up; ++i) run_pair(watch, program, reference, i, settle);
    std::vector<Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pairs.push_back(run_pair(watch, program, reference, i, settle));
    return pairs;
}

std::vector<Figure> timed_at(const Options& options, FirstFrameWatch& watch,
                             const std::vector<std::string>& environment, bool standard, const Language& language) {
    const Subject program(options.program, environment, std::nullopt);
    const Subject reference(options.reference, environment, std::nullopt);
    const int pairs = standard ? options.pairs : options.dense_pairs;
    std::printf("\ntimed: %d pairs after %d warm-up pairs\n", pairs, options.warm_up_pairs);
    std::vector<Figure> figures = timed_figures(standard, !language.locale.empty());
    const std::vector<Pair> timed = run_pairs(watch, program, reference, options.warm_up_pairs, pairs);
    language.require_in(timed);
    print_pairs(options, figures, timed);
    if (options.settled_pairs > 0) {
        // Work a program leaves for after its first frame, such as setting its window's icon, shows
        // here and not in the memory at the first frame.
        std::printf("\nsettled: %d pairs, memory read again a second after the first frame\n", options.settled_pairs);
        std::vector<Figure> settled = settled_figures();
        print_pairs(options, settled, run_pairs(watch, program, reference, 0, options.settled_pairs, 1s));
        figures.insert(figures.end(), settled.begin(), settled.end());
    }
    return figures;
}

std::vector<Figure> counted_at(const Options& options, FirstFrameWatch& watch, const Session& desktop,
                               const std::vector<std::string>& environment, const Language& language) {
    std::printf("\nunder callgrind: %d pairs\n", options.instruction_pairs);
    const std::filesystem::path profiles = desktop.runtime_directory() / "profiles";
    std::filesystem::create_directories(profiles);
    const Subject program(options.program, environment, profiles);
    const Subject reference(options.reference, environment, profiles);
    std::vector<Figure> figures = counted_figures();
    const std::vector<Pair> counted = run_pairs(watch, program, reference, 0, options.instruction_pairs);
    language.require_in(counted);
    print_pairs(options, figures, counted);
    return figures;
}

// A screen as dense as the scale, showing as much as a standard screen of 1024 x 768: the window
// fits on it at every scale, as it does on a dense laptop's screen.
Session::Options screen_for(double scale) {
    return {.screen = {static_cast<int>(std::lround(1024 * scale)), static_cast<int>(std::lround(768 * scale))},
            .session_bus = true};
}

std::vector<std::string> with(std::vector<std::string> settings, const std::vector<std::string>& more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

// The title of the program's window when it starts in the environment.
std::string title_in(const Options& options, FirstFrameWatch& watch, const std::vector<std::string>& environment) {
    return watch.measure(Command({options.program}, environment), 20s).title;
}

ScaleFigures measure_at(const Options& options, FirstFrameWatch& watch, const Session& desktop,
                        const std::vector<std::string>& environment, const std::string& scale,
                        const Language& language) {
    ScaleFigures figures{scale, language.locale, {}};
    const bool standard = scale_value(scale) == 1.0;
    if (options.measure != Measure::instructions)
        figures.figures = timed_at(options, watch, environment, standard, language);
    if (options.measure != Measure::time) {
        std::vector<Figure> counted = counted_at(options, watch, desktop, environment, language);
        figures.figures.insert(figures.figures.end(), counted.begin(), counted.end());
    }
    return figures;
}

int run(const Options& options) {
    // Other work on the machine stretches and scatters the wall times far more than the processor
    // times; the load says how much to trust them.
    std::printf("load average at the start: %.2f on %u processors\n", load_average(),
                std::thread::hardware_concurrency());
    std::fflush(stdout);

    std::vector<ScaleFigures> summary;
    for (const std::string& scale : options.scales) {
        const bool standard = scale_value(scale) == 1.0;
        const Session desktop(screen_for(scale_value(scale)));
        FirstFrameWatch watch(desktop.connection());
        if (!options.frame_directory.empty()) watch.keep_frames_in(options.frame_directory + "/at-" + scale);
        std::printf("\nStart-up to the first painted frame on Xvfb %s with openbox and a session bus\n",
                    desktop.display_name().c_str());
        // As in a desktop session: the programs find the display, the session bus and the runtime
        // directory in their environment and choose their platform themselves; a dense screen's
        // scale comes as a user sets it.
        std::vector<std::string> settings;
        if (!standard) settings.push_back("QT_SCALE_FACTOR=" + scale);
        std::printf("\n== at scale %s\n", scale.c_str());
        if (options.locales.empty()) {
            summary.push_back(measure_at(options, watch, desktop, desktop.environment(settings), scale, {}));
            continue;
        }
        const std::string english_title =
            title_in(options, watch, desktop.environment(with(settings, locale_settings("C.UTF-8"))));
        std::printf("the program's window in English: \"%s\"\n", english_title.c_str());
        for (const std::string& locale : options.locales) {
            describe_locale(locale);
            summary.push_back(measure_at(options, watch, desktop,
                                         desktop.environment(with(settings, locale_settings(locale))), scale,
                                         {locale, english_title}));
        }
    }
    std::printf("\nload average at the end: %.2f\n", load_average());
    print_summary(options, summary);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
