#include "runtime/qt/label/copy_key.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/label/form_label.h"
#include "runtime/qt/words/runtime_texts.h"

namespace velmora::runtime {

void copy_on_copy_key(FormLabel& label, QWidget& window, const Language& language) {
    auto* shortcut = new QShortcut(QKeySequence::Copy, &window);
    QObject::connect(shortcut, &QShortcut::activated, &label, [&label, &language] {
        if (label.text().isEmpty()) {
            //: What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.
            label.tell(runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Nothing to copy")));
            return;
        }
        QGuiApplication::clipboard()->setText(label.text());
        const std::vector<std::string> copied{label.text().toStdString()};
        //: What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the
        //: clipboard.
        label.tell(runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Copied: %1"), copied));
    });
}

}  // namespace velmora::runtime
