// Start-up of velmora against a bare Qt window with the same plain widgets: the time from spawning
// each program to its first painted frame, the processor time and resident memory it has used by
// then, over pairs of runs in one virtual desktop session. Prints each pair, the medians and the
// median of the pairwise ratios. With --instructions the programs run under callgrind instead,
// which counts the instructions each executes before it hands its first frame to the X server: a
// figure that other work on the machine does not move.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

constexpr double target_ratio = 1.10;

struct Options {
    std::string program = VELMORA_PROGRAM;
    std::string reference = BARE_WINDOW_PROGRAM;
    int pairs = 15;
    int warm_up_pairs = 2;
    std::string frame_directory;
    bool instructions = false;
};

void print_usage() {
    std::puts(
        "usage: startup_bench [--pairs N] [--warm-up N] [--program PATH] [--reference PATH] [--keep-frames DIR]\n"
        "                     [--instructions]\n"
        "  --pairs N          measured pairs of runs (15; 3 with --instructions)\n"
        "  --warm-up N        pairs run first and not counted (2; 0 with --instructions)\n"
        "  --program PATH     the program measured (velmora of this build)\n"
        "  --reference PATH   the bare window it is held against (bare_window of this build)\n"
        "  --keep-frames DIR  keep each window at its first frame and a second later, as PPM files\n"
        "  --instructions     count instructions before the first frame under callgrind, not time");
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
    std::optional<int> pairs, warm_up_pairs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            print_usage();
            std::exit(EXIT_SUCCESS);
        }
        if (option == "--instructions") {
            options.instructions = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
        if (option == "--pairs")
            pairs = std::max(1, count_argument(value));
        else if (option == "--warm-up")
            warm_up_pairs = count_argument(value);
        else if (option == "--program")
            options.program = value;
        else if (option == "--reference")
            options.reference = value;
        else if (option == "--keep-frames")
            options.frame_directory = value;
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    // An instruction count hardly varies from run to run, and a run under callgrind is slow.
    options.pairs = pairs.value_or(options.instructions ? 3 : 15);
    options.warm_up_pairs = warm_up_pairs.value_or(options.instructions ? 0 : 2);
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

    Sample measure(FirstFrameWatch& watch) const {
        if (!profile_directory_) return {watch.measure(command_, 20s)};
        std::filesystem::remove(first_dump());
        Sample sample{watch.measure(command_, 600s)};
        sample.instructions = instructions_before_first_frame();
        return sample;
    }

private:
    static std::vector<std::string> arguments(const std::string& program,
                                              const std::optional<std::filesystem::path>& profile_directory) {
        if (!profile_directory) return {program};
        return {"/usr/bin/valgrind", "--tool=callgrind", "--dump-before=QBackingStore::flush*",
                "--callgrind-out-file=" + (*profile_directory / "callgrind.out").string(), program};
    }

    std::filesystem::path first_dump() const { return *profile_directory_ / "callgrind.out.1"; }

    double instructions_before_first_frame() const {
        std::ifstream dump(first_dump());
        std::string line;
        while (std::getline(dump, line))
            if (line.starts_with("totals: ")) return std::stod(line.substr(8));
        throw std::runtime_error("callgrind left no count before the first frame of " + command_.program());
    }

    Command command_;
    std::optional<std::filesystem::path> profile_directory_;
};

// Alternates which program goes first, so that neither always runs in the other's wake.
Pair run_pair(FirstFrameWatch& watch, const Subject& program, const Subject& reference, int index) {
    Pair pair{};
    if (index % 2 == 0) {
        pair.program = program.measure(watch);
        pair.reference = reference.measure(watch);
    } else {
        pair.reference = reference.measure(watch);
        pair.program = program.measure(watch);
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

const char* verdict(double ratio) { return ratio <= target_ratio ? "met" : "MISSED"; }

// One figure over all pairs: the program's values, the reference's, and their ratio pair by pair.
struct Figure {
    const char* name;
    double (*value)(const Sample&);
    int decimals;
    std::vector<double> program = {}, reference = {}, ratios = {};

    void add(const Pair& pair) {
        program.push_back(value(pair.program));
        reference.push_back(value(pair.reference));
        ratios.push_back(program.back() / reference.back());
    }
};

std::vector<Figure> figures_for(const Options& options) {
    // Under callgrind the program runs many times slower and in more memory: only the count holds.
    if (options.instructions)
        return {{"instructions before first frame, M", [](const Sample& s) { return s.instructions / 1e6; }, 2}};
    return {{"first frame, ms", [](const Sample& s) { return s.start_up.milliseconds; }, 1},
            {"processor time by then, ms", [](const Sample& s) { return s.start_up.processor_milliseconds; }, 1},
            {"resident memory then, KiB", [](const Sample& s) { return s.start_up.resident_kib; }, 0}};
}

void report(const Options& options, const std::vector<Pair>& pairs) {
    const std::string program = label(options.program), reference = label(options.reference);
    std::vector<Figure> figures = figures_for(options);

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

    std::printf("\nmedians over %zu pairs (%s / %s):\n", pairs.size(), program.c_str(), reference.c_str());
    for (const Figure& figure : figures)
        std::printf("  %-28s %12.*f %12.*f   median of ratios %.3f\n", figure.name, figure.decimals,
                    median(figure.program), figure.decimals, median(figure.reference), median(figure.ratios));
    if (options.instructions)
        std::printf("target for time, at most %.2f, held against the instructions:   %s\n", target_ratio,
                    verdict(median(figures[0].ratios)));
    else
        std::printf("target, at most %.2f:   time %s, memory %s\n", target_ratio, verdict(median(figures[0].ratios)),
                    verdict(median(figures[2].ratios)));
}

int run(const Options& options) {
    const Session desktop({.session_bus = true});
    FirstFrameWatch watch(desktop.connection());
    if (!options.frame_directory.empty()) watch.keep_frames_in(options.frame_directory);

    // As in a desktop session: the programs find the display, the session bus and the runtime
    // directory in their environment and choose their platform themselves.
    const std::vector<std::string> environment = desktop.environment();
    const std::optional<std::filesystem::path> profiles =
        options.instructions ? std::optional(desktop.runtime_directory() / "profiles") : std::nullopt;
    if (profiles) std::filesystem::create_directory(*profiles);
    const Subject program(options.program, environment, profiles);
    const Subject reference(options.reference, environment, profiles);

    std::printf(
        "Start-up to the first painted frame%s on Xvfb %s with openbox and a session bus: %d pairs after %d "
        "warm-up pairs\n",
        options.instructions ? ", under callgrind," : "", desktop.display_name().c_str(), options.pairs,
        options.warm_up_pairs);
    // Other work on the machine stretches and scatters the wall times far more than the processor
    // times; the load says how much to trust them.
    std::printf("load average at the start: %.2f on %u processors\n", load_average(),
                std::thread::hardware_concurrency());
    std::fflush(stdout);
    for (int i = 0; i < options.warm_up_pairs; ++i) run_pair(watch, program, reference, i);
    std::vector<Pair> pairs;
    for (int i = 0; i < options.pairs; ++i) pairs.push_back(run_pair(watch, program, reference, i));
    report(options, pairs);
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
