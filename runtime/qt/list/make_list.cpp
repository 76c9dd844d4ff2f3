/*
 * Creates a drop-down list with its description's items, worded in the form's language, its font
 * if given, at its place; an empty item list leaves an empty box.
 */
#include "runtime/qt/list/make_list.h"

#include "runtime/qt/list/drop_down.h"
#include "runtime/qt/words/fonts.h"

namespace velmora::runtime {

DropDown* make_list(const ControlDescription& description, QWidget& window, const Wording& wording, QRect place) {
    auto* list = new DropDown(&window);
    for (const std::string_view item : description.items) list->addItem(wording.item(item));
    if (description.font) list->setFont(qfont(*description.font));
    list->setGeometry(place);
    return list;
}

}  // namespace velmora::runtime
