#include "runtime/qt/image/button_tooltip.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/image/button_keys.h"
#include "runtime/qt/image/picture_view.h"
#include "runtime/qt/words/qstring.h"
#include "runtime/qt/words/runtime_texts.h"

namespace velmora::runtime {

namespace {

// The names of the keys the buttons take that keyboards print in words, which the program's
// translations carry under Qt's own context for them; a letter is the same on every keyboard.
//: A key's name as the keyboards of the language print it, in a button's tooltip.
constexpr std::array key_names{QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
                               //: A key's name as the keyboards of the language print it, in a button's tooltip.
                               QT_TRANSLATE_NOOP("QShortcut", "Return")};

QString key_text(const QKeySequence& key, const Language& language) {
    QStringList names = key.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
    for (QString& name : names)
        if (std::ranges::find(key_names, name.toStdString()) != key_names.end())
            name = qstring(language.translated("QShortcut", name.toStdString()));
    return names.join(QLatin1Char('+'));
}

}  // namespace

void describe_button(PictureView& view, const ControlDescription& description, const Wording& wording) {
    const QKeySequence key = key_sequence(description.keys);
    if (description.accessible_name.empty() || key.isEmpty()) return;
    const std::vector<std::string> parts{wording.text(description.accessible_name).toStdString(),
                                         key_text(key, wording.language).toStdString()};
    //: A button's tooltip: its name (%1), then its key (%2).
    const QString text = runtime_text(wording.language, QT_TRANSLATE_NOOP("Runtime", "%1 (%2)"), parts);
    view.setToolTip(text);
    view.setAccessibleDescription(text);
}

}  // namespace velmora::runtime
