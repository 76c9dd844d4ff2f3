#include "runtime/qt/pictures/resident_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace velmora::runtime {

void give_back_pages(const void* begin, std::size_t size) noexcept {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto* bytes = static_cast<const char*>(begin);
    // From the first page boundary within the bytes to the last.
    const std::size_t skipped = (page - reinterpret_cast<std::uintptr_t>(bytes) % page) % page;
    if (size <= skipped) return;
    const std::size_t whole_pages = (size - skipped) / page * page;
    // Nothing is lost if the system declines: the pages simply stay.
    if (whole_pages > 0) ::madvise(const_cast<char*>(bytes + skipped), whole_pages, MADV_DONTNEED);
}

}  // namespace velmora::runtime
