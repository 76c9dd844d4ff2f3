#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string_view>

#include "runtime/interface/form_description.h"
#include "runtime/interface/language.h"
#include "runtime/qt/picture_view.h"

class QWidget;

// The making of each kind of widget from its stored description: twips and points become pixels
// here, once, and stored faces the nearest ones the desktop has.
namespace velmora::runtime {

class FormWindow;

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

// The window of a form: its client area at its size, showing its picture over its colour, its
// title bar as stored, its title and description in the form's language.
FormWindow* make_window(const FormDescription& description, const Wording& wording, Ref<Picture> picture);

// The widget of a control of any kind on the form's window, placed, named for screen readers and
// shown or hidden as stored. An image control shows the picture and tells the sink of its mouse.
QWidget* make_widget(const ControlDescription& description, QWidget* window, const Wording& wording,
                     Ref<Picture> picture, PictureView::EventSink sink);

}  // namespace velmora::runtime
