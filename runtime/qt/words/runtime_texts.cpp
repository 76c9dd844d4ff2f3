/*
 * Wraps the language's lookups under the context "Runtime" and turns their UTF-8 results into
 * QStrings; the language does the translating, the counting and the filling in of values.
 */
#include "runtime/qt/words/runtime_texts.h"

#include "runtime/interface/language.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

QString runtime_text(const Language& language, std::string_view english, std::span<const std::string> values) {
    return qstring(language.translated("Runtime", english, values));
}

QString runtime_text(const Language& language, std::string_view english, int count,
                     std::span<const std::string> values) {
    return qstring(language.translated("Runtime", english, count, values));
}

// The reason's own count, if it has one, picks the counted form.
QString runtime_text(const Language& language, const Reason& reason) { return qstring(language.said(reason)); }

}  // namespace velmora::runtime
