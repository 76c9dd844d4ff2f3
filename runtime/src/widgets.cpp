#include "widgets.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <cmath>

namespace velmora::runtime {

namespace {

// Faces that a Debian desktop lacks are drawn in the nearest face of the same kind there: a
// sans-serif for the sans-serif, the metric-compatible monospace face for the monospace one. Asking
// for them by name spares the font system a search for fallbacks at start.
QString nearest_face(std::string_view face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Courier New") return QStringLiteral("Liberation Mono");
    return qstring(face);
}

// Points are converted at the 96 dots per inch at which the stored sizes hold, so a text keeps
// its size against the pixel-sized form whatever density the screen reports.
QFont qfont(const Font& font) {
    QFont result(nearest_face(font.face));
    result.setPixelSize(static_cast<int>(std::lround(font.size_points * 96.0 / 72.0)));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeout);
    return result;
}

Qt::Alignment qalignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::left: return Qt::AlignLeft | Qt::AlignTop;
        case Alignment::right: return Qt::AlignRight | Qt::AlignTop;
        case Alignment::centre: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int pixels(Twips twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel)); }

QRect pixel_rect(const ControlDescription& control) {
    return {pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height)};
}

Qt::WindowFlags window_flags(const FormDescription& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (form.border) {
        case Border::fixed_single:
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
    }
    if (form.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QWidget* make_label(const ControlDescription& description, QWidget* parent) {
    auto* label = new QLabel(qstring(description.caption), parent);
    label->setAlignment(qalignment(description.alignment));
    if (description.font) label->setFont(qfont(*description.font));
    label->setAutoFillBackground(!description.transparent);
    // A label's text stands on the form's own picture, which no desktop theme changes, so it keeps
    // the runtime's black whatever palette the desktop hands out.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QWidget* make_list(const ControlDescription& description, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const std::string_view item : description.items) list->addItem(qstring(item));
    if (description.font) list->setFont(qfont(*description.font));
    return list;
}

}  // namespace velmora::runtime
