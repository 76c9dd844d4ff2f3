#pragma once

namespace velmora::runtime {

// From the start to the end: Qt's messages written on one line each, the name in them cut where it
// runs long, and those that tell a user nothing to act on kept back. What the program itself tells
// its user on the way (a language it cannot draw) is written as the program's line.
void keep_the_terminal_quiet();

}  // namespace velmora::runtime
