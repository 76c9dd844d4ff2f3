/*
 * Both overloads look the English text up under the "Runtime" context in the given Language and
 * turn the result into a QString.
 */
#include "runtime/qt/runtime_texts.h"

#include "runtime/interface/language.h"
#include "runtime/qt/qstring.h"

namespace velmora::runtime {

QString runtime_text(const Language& language, std::string_view english) {
    return qstring(language.translated("Runtime", english));
}

QString runtime_text(const Language& language, std::string_view english, int count) {
    return qstring(language.translated("Runtime", english, count));
}

}  // namespace velmora::runtime
