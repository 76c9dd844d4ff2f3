#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace velmora::runtime {

class Language;
struct Reason;

// The runtime's own texts (its messages and what screen readers hear of it, marked under the
// context "Runtime") as Qt shows them, in the language given, with the values in their places.
QString runtime_text(const Language& language, std::string_view english, std::span<const std::string> values = {});
// The same for a message holding a whole number as %n, in the form that number asks for.
QString runtime_text(const Language& language, std::string_view english, int count,
                     std::span<const std::string> values = {});
QString runtime_text(const Language& language, const Reason& reason);

}  // namespace velmora::runtime
