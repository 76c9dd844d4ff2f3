#pragma once

#include <QString>
#include <string_view>

namespace velmora::runtime {

class Language;

// The one way the runtime's own texts (its messages and what screen readers hear of it, marked
// under the context "Runtime") reach the user: in the language given, as Qt shows them.
QString runtime_text(const Language& language, std::string_view english);
// The same for a message holding a whole number as %n, in the form that number asks for.
QString runtime_text(const Language& language, std::string_view english, int count);

}  // namespace velmora::runtime
