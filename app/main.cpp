#include "app/program.h"
#include "runtime/interface/start.h"

// The program has no main procedure of its own: it hands its window and event table to the runtime,
// which never gives control back.
int main() { velmora::runtime::start(velmora::app::program()); }
