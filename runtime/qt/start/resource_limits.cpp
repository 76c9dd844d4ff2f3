#include "runtime/qt/start/resource_limits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <string>

#include "runtime/interface/language.h"
#include "runtime/interface/translatable.h"
#include "runtime/qt/start/ending.h"

namespace velmora::runtime {

namespace {

// The most descriptors the program holds at once, with room to spare: its own few, the display's
// connection, the event loop's wake-up pipes of each thread Qt starts, the session bus and the
// accessibility bus. Each of them Qt or GLib opens only when it needs it, and GLib ends the program
// by a signal when it cannot.
constexpr rlim_t descriptors_needed = 64;

// The threads the program runs besides the ones Qt draws with: its own, the display's reader, the
// session bus's and the accessibility bus's, with room to spare. Qt cuts large pictures into parts
// that its pool of threads draws, and waits for every part: a part whose thread cannot start is
// never drawn, and the window waits for it forever. Kept below the limit, the pool draws them in
// turn.
constexpr rlim_t threads_besides_drawing = 8;
constexpr rlim_t drawing_threads_needed = 1;

// Measured on X: the window opens cleanly in English, German, Arabic and Japanese with 136 MiB of
// address space (the libraries, the language's fonts, a stack of 8 MiB for each thread) in one
// session, but in another, with the input method plugins Qt finds there, a start with 160 MiB hung
// after "Thread creation error"; with 128 MiB or less Qt fails to start a thread or to map the
// screen's shared memory, and from there down it aborts, crashes or hangs. The rest is room for
// desktops whose fonts, themes and plugins map more.
constexpr rlim_t mebibyte = rlim_t{1024} * 1024;
constexpr rlim_t address_space_needed = 256 * mebibyte;

// Gives the soft limit the resource then stands at; a limit that cannot be read is taken as none,
// so that nothing is refused on a guess.
rlim_t raised_soft_limit(int resource, rlim_t wanted) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return RLIM_INFINITY;
    if (limit.rlim_cur >= wanted || limit.rlim_max <= limit.rlim_cur) return limit.rlim_cur;
    const rlim_t allowed = limit.rlim_cur;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    return ::setrlimit(resource, &limit) == 0 ? limit.rlim_cur : allowed;
}

}  // namespace

void require_file_descriptors() {
    const rlim_t allowed = raised_soft_limit(RLIMIT_NOFILE, descriptors_needed);
    if (allowed >= descriptors_needed) return;
    end_with(Reason{//: %n is how many files the program may open at once, %1 how many it needs.
                    QT_TRANSLATE_N_NOOP("Runtime",
                                        "cannot start: it may open only %n files at once, and needs %1 "
                                        "(see ulimit -n)."),
                    {spoken_language().whole_number(static_cast<int>(descriptors_needed))},
                    static_cast<int>(allowed)});
}

// The superuser is not held to this limit.
void require_threads() {
    if (::getuid() == 0) return;
    const rlim_t wanted = threads_besides_drawing + static_cast<rlim_t>(std::max(1, QThread::idealThreadCount()));
    const rlim_t allowed = raised_soft_limit(RLIMIT_NPROC, wanted);
    if (allowed == RLIM_INFINITY) return;
    const rlim_t needed = threads_besides_drawing + drawing_threads_needed;
    if (allowed < needed)
        end_with(Reason{QT_TRANSLATE_NOOP("Runtime",
                                          "cannot start: its limit of processes and threads is %1, and it needs %2 "
                                          "(see ulimit -u)."),
                        {std::to_string(allowed), std::to_string(needed)}});
    const auto drawing = static_cast<int>(std::min<rlim_t>(allowed - threads_besides_drawing, wanted));
    if (drawing < QThreadPool::globalInstance()->maxThreadCount())
        QThreadPool::globalInstance()->setMaxThreadCount(drawing);
}

void require_address_space() {
    const rlim_t allowed = raised_soft_limit(RLIMIT_AS, address_space_needed);
    if (allowed >= address_space_needed) return;
    end_with(Reason{QT_TRANSLATE_NOOP(
                        "Runtime", "cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v)."),
                    {std::to_string(allowed / mebibyte), std::to_string(address_space_needed / mebibyte)}});
}

}  // namespace velmora::runtime
