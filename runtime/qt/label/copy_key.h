#pragma once

class QWidget;

namespace velmora::runtime {

class FormLabel;
class Language;

// The copy key (Ctrl+C), wherever the focus is in the window, puts the label's caption as shown on
// the clipboard; an empty caption copies nothing, so the clipboard keeps what it held. Either way a
// screen reader is told, since nothing on the screen changes.
void copy_on_copy_key(FormLabel& label, QWidget& window, const Language& language);

}  // namespace velmora::runtime
