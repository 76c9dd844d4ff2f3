#pragma once

#include <QString>
#include <string_view>

#include "runtime/interface/form_description.h"
#include "runtime/interface/language.h"

namespace velmora::runtime {

// How a form speaks to its user: its texts in the form's language, looked up under the form's
// name, and its list items written as the language writes numbers. A language written from right
// to left mirrors the form.
struct Wording {
    const Language& language;
    const FormDescription& form;

    QString text(std::string_view english) const;
    // A list item that is a whole number is written as the language writes numbers.
    QString item(std::string_view english) const;
    bool mirrored() const noexcept { return language.right_to_left(); }
};

}  // namespace velmora::runtime
