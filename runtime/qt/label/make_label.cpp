/*
 * Builds a label widget from its description: caption in the wording's language, alignment, font,
 * background, black text and the keys that copy or explain it, then widens its geometry so the
 * text fits.
 */
#include "runtime/qt/label/make_label.h"

#include <QPalette>
#include <QShortcut>

#include "runtime/qt/label/copy_key.h"
#include "runtime/qt/label/explanation_window.h"
#include "runtime/qt/label/form_label.h"
#include "runtime/qt/words/fonts.h"

namespace velmora::runtime {

namespace {

// Every alignment keeps the text at the top; a value outside the three cases falls back to left.
Qt::Alignment qalignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::left: return Qt::AlignLeft | Qt::AlignTop;
        case Alignment::right: return Qt::AlignRight | Qt::AlignTop;
        case Alignment::centre: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QRect room_for_text(const QLabel& label, QRect place, Alignment alignment, bool mirrored) {
    const int more = label.sizeHint().width() - place.width();
    if (more <= 0) return place;
    // Left-aligned text in an unmirrored wording grows leftward and right-aligned text grows
    // rightward; a mirrored wording swaps both.
    const bool grows_left = (alignment == Alignment::left) != mirrored;
    switch (alignment) {
        // With 31 pixels more, the left edge moves 15 and the right 16, so the width grows by
        // exactly that amount.
        case Alignment::centre: return place.adjusted(-more / 2, 0, more - more / 2, 0);
        case Alignment::left:
        case Alignment::right: return grows_left ? place.adjusted(-more, 0, 0, 0) : place.adjusted(0, 0, more, 0);
    }
    return place;
}

// The help key asks for the explanation anywhere in the window, and closes it again.
void explain_on_help_key(FormLabel& label, QWidget& window) {
    // The shortcut belongs to the window, and the connection ends with the label; no auto-repeat,
    // so a held key opens or closes the explanation once.
    auto* shortcut = new QShortcut(explain_key(), &window);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &label, [&label] { label.explain(Asked::by_key); });
}

}  // namespace

FormLabel* make_label(const ControlDescription& description, QWidget& window, const Wording& wording, QRect place) {
    auto* label = new FormLabel(wording.text(description.caption), &window, description.announces, wording.language,
                                description.explains);
    label->setAlignment(qalignment(description.alignment));
    if (description.font) label->setFont(qfont(*description.font));
    label->setAutoFillBackground(!description.transparent);
    // A label's text stands on the form's own picture, which no desktop theme changes, so it keeps
    // the runtime's black whatever palette the desktop hands out.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (description.copied_by_copy_key) copy_on_copy_key(*label, window, wording.language);
    if (description.explains) explain_on_help_key(*label, window);
    // Set last because sizeHint depends on the font and caption applied above.
    label->setGeometry(room_for_text(*label, place, description.alignment, wording.mirrored()));
    return label;
}

}  // namespace velmora::runtime
