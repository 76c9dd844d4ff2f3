#pragma once

#include <QLocale>
#include <QTranslator>

#include "runtime/interface/language.h"

namespace velmora::runtime {

// What the Qt side keeps of a translation: the translator of its texts, which also carries Qt's
// own texts (the names of keys, a message box's button), and the locale its numbers and times are
// written in.
struct Language::Parts {
    // Qt installs it by a pointer through which it could change it.
    mutable QTranslator translator;
    QLocale numbers;
};

}  // namespace velmora::runtime
