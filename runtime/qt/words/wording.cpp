/*
 * Gives a form's texts in its language, looked up under the form's name, and writes digit-only
 * list items as that language writes numbers.
 */
#include "runtime/qt/words/wording.h"

#include <algorithm>
#include <charconv>

#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

QString Wording::text(std::string_view english) const {
    if (english.empty()) return {};
    return qstring(language.translated(form.name, english));
}

QString Wording::item(std::string_view english) const {
    int number = 0;
    const auto [end, fault] = std::from_chars(english.data(), english.data() + english.size(), number);
    // Only plain digits count: "-3" stays a text, as does "99999999999", which is too big for an
    // int.
    const bool whole_number = !english.empty() && fault == std::errc{} && end == english.data() + english.size() &&
                              std::ranges::all_of(english, [](char c) { return c >= '0' && c <= '9'; });
    return whole_number ? qstring(language.whole_number(number)) : text(english);
}

}  // namespace velmora::runtime
