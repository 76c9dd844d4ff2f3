#pragma once

namespace velmora::runtime {

// What the program needs of the machine, looked at before Qt starts, so that a shortage is told in
// the program's line rather than met as a hang or a crash. A soft limit below the need is raised
// toward it, as far as the hard limit lets it, so that a user who lowered only the soft limit still
// gets the window.

// The files, the display's connection and the pipes among them that it opens.
void require_file_descriptors();
// The threads Qt needs; Qt's drawing threads are capped to what the limit leaves.
void require_threads();
// The memory to map the libraries and pictures it needs to show its window.
void require_address_space();

}  // namespace velmora::runtime
