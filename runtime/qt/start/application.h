#pragma once

#include <QApplication>
#include <memory>

#include "runtime/interface/program_description.h"

namespace velmora::runtime {

class Language;

// Qt's application for the program, on the platform of the user's session, speaking the language
// given: Qt's own texts (the buttons of a message box) come in it too, and its dialogs are mirrored
// where the language is written from right to left. What the program needs of the machine is looked
// at before Qt starts, and a display that cannot be opened ends the program with its line.
std::unique_ptr<QApplication> make_application(const Program& program, const Language& language);

}  // namespace velmora::runtime
