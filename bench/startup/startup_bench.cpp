// Start-up of velmora against a bare Qt window with the same plain widgets: the time from spawning
// each program to its first painted frame, and its resident memory right then, over pairs of runs
// on one virtual display with a window manager. Prints each pair, the medians and the median of
// the pairwise ratios.

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "first_frame.h"
#include "process.h"
#include "virtual_display.h"

namespace {

using namespace velmora::bench;
using namespace std::chrono_literals;

constexpr double target_ratio = 1.10;

struct Options {
    std::string program = VELMORA_PROGRAM;
    std::string reference = BARE_WINDOW_PROGRAM;
    int pairs = 15;
    int warm_up_pairs = 2;
    std::string frame_directory;
};

void print_usage() {
    std::puts(
        "usage: startup_bench [--pairs N] [--warm-up N] [--program PATH] [--reference PATH] [--keep-frames DIR]\n"
        "  --pairs N          measured pairs of runs (15)\n"
        "  --warm-up N        pairs run first and not counted (2)\n"
        "  --program PATH     the program measured (velmora of this build)\n"
        "  --reference PATH   the bare window it is held against (bare_window of this build)\n"
        "  --keep-frames DIR  keep each window at its first frame and a second later, as PPM files");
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
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
        if (option == "--pairs")
            options.pairs = std::max(1, count_argument(value));
        else if (option == "--warm-up")
            options.warm_up_pairs = count_argument(value);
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

struct Pair {
    StartUp program, reference;
};

// Alternates which program goes first, so that neither always runs in the other's wake.
Pair run_pair(FirstFrameWatch& watch, const Command& program, const Command& reference, int index) {
    constexpr auto limit = 20s;
    Pair pair{};
    if (index % 2 == 0) {
        pair.program = watch.measure(program, limit);
        pair.reference = watch.measure(reference, limit);
    } else {
        pair.reference = watch.measure(reference, limit);
        pair.program = watch.measure(program, limit);
    }
    return pair;
}

std::string label(const std::string& path) { return std::filesystem::path(path).filename().string(); }

const char* verdict(double ratio) { return ratio <= target_ratio ? "met" : "MISSED"; }

void report(const Options& options, const std::vector<Pair>& pairs) {
    const std::string program = label(options.program), reference = label(options.reference);
    std::printf("%4s  %12s %12s %7s  %12s %12s %7s\n", "pair", "ms", "ms", "ratio", "RSS KiB", "RSS KiB", "ratio");
    std::printf("%4s  %12.12s %12.12s %7s  %12.12s %12.12s %7s\n", "", program.c_str(), reference.c_str(), "",
                program.c_str(), reference.c_str(), "");
    std::vector<double> times, reference_times, time_ratios, memory, reference_memory, memory_ratios;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        times.push_back(pair.program.milliseconds);
        reference_times.push_back(pair.reference.milliseconds);
        time_ratios.push_back(pair.program.milliseconds / pair.reference.milliseconds);
        memory.push_back(static_cast<double>(pair.program.resident_kib));
        reference_memory.push_back(static_cast<double>(pair.reference.resident_kib));
        memory_ratios.push_back(memory.back() / reference_memory.back());
        std::printf("%4zu  %12.1f %12.1f %7.3f  %12ld %12ld %7.3f\n", i + 1, times.back(), reference_times.back(),
                    time_ratios.back(), pair.program.resident_kib, pair.reference.resident_kib, memory_ratios.back());
    }
    const double time_ratio = median(time_ratios), memory_ratio = median(memory_ratios);
    std::printf("\nfirst frame, median:   %s %.1f ms, %s %.1f ms\n", program.c_str(), median(times), reference.c_str(),
                median(reference_times));
    std::printf("resident memory at the first frame, median:   %s %.0f KiB, %s %.0f KiB\n", program.c_str(),
                median(memory), reference.c_str(), median(reference_memory));
    std::printf("median of pairwise ratios %s / %s:   time %.3f, memory %.3f\n", program.c_str(), reference.c_str(),
                time_ratio, memory_ratio);
    std::printf("target, at most %.2f:   time %s, memory %s\n", target_ratio, verdict(time_ratio),
                verdict(memory_ratio));
}

int run(const Options& options) {
    VirtualDisplay display;
    FirstFrameWatch watch(display.connection());
    if (!options.frame_directory.empty()) watch.keep_frames_in(options.frame_directory);

    // As on a desktop session: the programs find the display in DISPLAY and choose their platform
    // themselves.
    const std::vector<std::string> environment{"DISPLAY=" + display.name()};
    const std::vector<std::string> unset{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    const Command program({options.program}, environment, unset);
    const Command reference({options.reference}, environment, unset);

    std::printf("Start-up to the first painted frame on Xvfb %s with openbox: %d pairs after %d warm-up pairs\n",
                display.name().c_str(), options.pairs, options.warm_up_pairs);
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
