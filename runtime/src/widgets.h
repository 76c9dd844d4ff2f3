#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string_view>

#include "runtime/form_description.h"

class QWidget;

// The making of each kind of widget from its stored description: twips and points become pixels
// here, once, and stored faces the nearest ones the desktop has.
namespace velmora::runtime {

QString qstring(std::string_view text);

// Twips to whole pixels at 15 twips each.
int pixels(Twips twips);
QRect pixel_rect(const ControlDescription& control);

Qt::WindowFlags window_flags(const FormDescription& form);

QWidget* make_label(const ControlDescription& description, QWidget* parent);
QWidget* make_list(const ControlDescription& description, QWidget* parent);

}  // namespace velmora::runtime
