// Must not compile: a handler that calls a property and never passes the result to the control-call
// check would let a failed call go unnoticed.
#include "runtime/interface/control.h"

void forget_the_check(velmora::runtime::Label& label) { label.set_caption(velmora::runtime::Text("x")); }
