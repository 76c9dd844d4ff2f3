#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string_view>

#include "runtime/form_description.h"
#include "runtime/language.h"

class QWidget;

// The making of each kind of widget from its stored description: twips and points become pixels
// here, once, and stored faces the nearest ones the desktop has.
namespace velmora::runtime {

QString qstring(std::string_view text);

// Twips to whole pixels at 15 twips each.
int pixels(Twips twips);

// How a form meets its user: the language its texts are shown in, looked up under the form's name,
// and the side its controls start from. A language written from right to left mirrors the form
// as those desktops mirror programs: a control stands as far from the right edge as it was
// stored from the left, and texts start from the right.
struct Wording {
    const Language& language;
    const FormDescription& form;

    QString text(std::string_view english) const;
    // A list item that is a whole number is written as the language writes numbers.
    QString item(std::string_view english) const;
    bool mirrored() const noexcept { return language.right_to_left(); }
    // The control's place in pixels, mirrored where the language is.
    QRect place(const ControlDescription& control) const;
};

Qt::WindowFlags window_flags(const FormDescription& form);

QWidget* make_label(const ControlDescription& description, QWidget* parent, const Wording& wording);
QWidget* make_list(const ControlDescription& description, QWidget* parent, const Wording& wording);

}  // namespace velmora::runtime
