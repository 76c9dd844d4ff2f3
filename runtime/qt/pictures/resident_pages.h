#pragma once

#include <cstddef>

namespace velmora::runtime {

// Gives back the memory pages that lie wholly within these bytes, which must be read-only data
// mapped from the program's own file, such as an uncompressed embedded resource: the system reads
// them again from the file, which it keeps in its cache, when they are next touched. A picture
// drawn into the window is held there, so the bytes it was drawn from need not stay in memory too.
void give_back_pages(const void* begin, std::size_t size) noexcept;

}  // namespace velmora::runtime
