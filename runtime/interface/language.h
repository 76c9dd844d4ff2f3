#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interface/reason.h"
#include "runtime/interface/tagged_number.h"
#include "runtime/interface/text.h"

namespace velmora::runtime {

// The language the program speaks to its user: English as the texts are written, or one the
// program has a translation into. Every text a form or a handler shows goes through it; the
// English texts themselves are the keys, so English needs no translation and stays exactly as
// written.
class Language {
public:
    // The user's language, chosen once from the desktop's settings as Qt reads them (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG): the first the program speaks, English included, else English.
    // The C and POSIX locales get English whatever LANGUAGE says, and so does a language whose
    // script no installed face can draw, with a warning of the category velmora.faces naming the
    // package that would bring one. Usable before the application object exists.
    static const Language& user();
    // The translation of that name ("de", "pt_BR"), if the program has it; "" is English.
    static std::optional<Language> named(std::string_view name);
    // The texts as written.
    static const Language& english();

    Language(Language&&) noexcept;
    Language& operator=(Language&&) noexcept;
    ~Language();

    // The translation's name, the one its pictures are kept under; empty for English.
    const std::string& name() const noexcept { return name_; }
    bool right_to_left() const noexcept { return right_to_left_; }

    // The one lookup of a text: the English text in this language, under its context (the form's
    // name, or the runtime's own "Runtime"), with the values in place of its %1, %2 ... A text
    // without a translation stays English, and is reported as a warning of the category
    // velmora.untranslated.
    std::string translated(std::string_view context, std::string_view english,
                           std::span<const std::string> values = {}) const;
    // The same for a message holding a whole number as %n, in the form that number asks for, with
    // the number written as the language writes it.
    std::string translated(std::string_view context, std::string_view english, int count,
                           std::span<const std::string> values = {}) const;
    // A reason as the user reads it.
    std::string said(const Reason& reason) const;

    // A number with its unit, as the language says it: `english` holds %n where the number goes
    // ("%n Degrees"). The number is written as the language writes numbers (English: the shortest
    // plain decimal with a full stop), and the words take the form the number asks for. A number
    // with a fraction is looked up under the disambiguation "fraction", with its whole part
    // choosing among the forms, since many languages treat 1.5 unlike 1 and unlike 2.
    std::string counted(std::string_view context, std::string_view english, const Number& number) const;

    // A whole number as the language writes it ("10", or "١٠" in Arabic as Egypt writes it).
    std::string whole_number(int number) const;

    // A number as the language writes it, as in counted() but without a unit: "172.5", "172,5".
    std::string number(const Number& number) const;

    // A run of a sentence, such as a sum or a number with its unit, that stays whole on one line
    // and keeps its order: its words joined by no-break spaces, and where the language is written
    // from right to left in European digits (Hebrew, Arabic as Morocco writes it), set apart to read
    // from left to right, as their sums are written. A language with digits of its own (Arabic as
    // Egypt writes it) writes its sums in its own direction, as the sentence runs.
    std::string kept_whole(std::string_view run) const;

    // What the runtime's Qt side keeps of a translation: its translator and its locale. Opaque
    // here, so that nothing of Qt reaches the handlers and the form descriptions.
    struct Parts;
    // None for English.
    const Parts* parts() const noexcept { return parts_.get(); }

private:
    Language(std::string name, std::unique_ptr<Parts> parts);

    std::string name_;
    bool right_to_left_ = false;
    std::unique_ptr<Parts> parts_;
};

}  // namespace velmora::runtime
