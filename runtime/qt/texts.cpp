/*
 * Turns UTF-8 text into QString, and looks up the runtime's own strings under the "Runtime"
 * translation context, with a count where a plural form is needed.
 */
#include "runtime/qt/texts.h"

#include "runtime/interface/language.h"

namespace velmora::runtime {

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString runtime_text(const Language& language, std::string_view english) {
    return qstring(language.translated("Runtime", english));
}

QString runtime_text(const Language& language, std::string_view english, int count) {
    return qstring(language.translated("Runtime", english, count));
}

}  // namespace velmora::runtime
