#pragma once

namespace velmora::runtime {

// Makes the runtime's own widgets known to screen readers through Qt's accessibility bridge: a
// form's window, its labels, its lists and its image controls. Install before
// building a form, so that no widget of it is ever described by a generic interface.
void install_accessible_interfaces();

}  // namespace velmora::runtime
