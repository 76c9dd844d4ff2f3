/*
 * Describes Velmora to the runtime: its command, title, main form, Main's event bindings and
 * desktop entry.
 */
#include "app/program.h"

#include "solver/main_handlers.h"
#include "window/main_form.h"

namespace velmora::app {

runtime::Program program() {
    return {.command = "velmora",
            .title = "Velmora",
            .form = window::main_form,
            .bindings = solver::main_bindings(),
            .desktop_entry = "example.velmora.velmora"};
}

}  // namespace velmora::app
