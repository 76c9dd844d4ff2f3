#pragma once

namespace velmora::runtime {

// Makes the runtime's own widgets known to screen readers through Qt's accessibility bridge: a
// form's window, its labels and its image controls. Lists keep Qt's own interface. Install before
// building a form, so that no widget of it is ever described by a generic interface.
void install_accessible_interfaces();

}  // namespace velmora::runtime
