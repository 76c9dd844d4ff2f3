#include "resident_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace velmora::runtime {

void give_back_pages(const void* begin, std::size_t size) noexcept {
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    // Nothing is lost if the system declines: the pages simply stay.
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace velmora::runtime
