#include "runtime/start.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"

// The program has no main procedure of its own: it hands its window and event table to the runtime,
// which never gives control back.
int main() { velmora::runtime::start({velmora::window::main_form, velmora::solver::main_bindings()}); }
