#include "widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "caption_accessible.h"
#include "list_accessible.h"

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

// Keyboards type the digits 0 to 9 whatever the language (the Arabic layouts too, on their first
// level), so on a list whose numbers the language writes in digits of its own, a typed digit is
// taken as that language's digit: 9 still picks ٩, as it picks 9 in English.
class TypedDigits : public QObject {
public:
    TypedDigits(std::array<QString, 10> digits, QObject* parent) : QObject(parent), digits_(std::move(digits)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* typed = static_cast<QKeyEvent*>(event);
        const QString written = as_written(typed->text());
        if (written == typed->text()) return false;
        QKeyEvent as_the_language_writes(QEvent::KeyPress, typed->key(), typed->modifiers(), written,
                                         typed->isAutoRepeat(), static_cast<quint16>(typed->count()));
        QCoreApplication::sendEvent(watched, &as_the_language_writes);
        return true;
    }

private:
    QString as_written(const QString& typed) const {
        QString written;
        for (const QChar character : typed)
            written += character >= u'0' && character <= u'9'
                           ? digits_.at(static_cast<std::size_t>(character.digitValue()))
                           : QString(character);
        return written;
    }

    std::array<QString, 10> digits_;
};

// Where the language writes its numbers in digits of its own, typing on the list, closed or open,
// takes the digits typed as the language's.
void take_typed_digits_as_written(QComboBox& list, const Language& language) {
    std::array<QString, 10> digits;
    for (int digit = 0; digit < 10; ++digit)
        digits.at(static_cast<std::size_t>(digit)) = QString::fromStdString(language.whole_number(digit));
    if (digits.back() == QStringLiteral("9")) return;
    auto* filter = new TypedDigits(std::move(digits), &list);
    list.installEventFilter(filter);
    list.view()->installEventFilter(filter);
}

}  // namespace

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int pixels(Twips twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel)); }

QString Wording::text(std::string_view english) const {
    if (english.empty()) return {};
    return qstring(language.translated(form.name, english));
}

QString Wording::item(std::string_view english) const {
    int number = 0;
    const auto [end, fault] = std::from_chars(english.data(), english.data() + english.size(), number);
    const bool whole_number = !english.empty() && fault == std::errc{} && end == english.data() + english.size() &&
                              std::ranges::all_of(english, [](char c) { return c >= '0' && c <= '9'; });
    return whole_number ? qstring(language.whole_number(number)) : text(english);
}

QRect Wording::place(const ControlDescription& control) const {
    const int left =
        mirrored() ? pixels(form.client_width) - pixels(control.left) - pixels(control.width) : pixels(control.left);
    return {left, pixels(control.top), pixels(control.width), pixels(control.height)};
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

// A caption that a language makes longer than its label grows the label on the side the text starts
// from, away from what follows it (a label's list stands after it); a centred one grows on both.
QRect room_for_text(const QLabel& label, QRect place, Alignment alignment, bool mirrored) {
    const int more = label.sizeHint().width() - place.width();
    if (more <= 0) return place;
    const bool grows_left = (alignment == Alignment::left) != mirrored;
    switch (alignment) {
        case Alignment::centre: return place.adjusted(-more / 2, 0, more - more / 2, 0);
        case Alignment::left:
        case Alignment::right: return grows_left ? place.adjusted(-more, 0, 0, 0) : place.adjusted(0, 0, more, 0);
    }
    return place;
}

QWidget* make_label(const ControlDescription& description, QWidget* parent, const Wording& wording) {
    auto* label = new QLabel(wording.text(description.caption), parent);
    label->setAlignment(qalignment(description.alignment));
    if (description.font) label->setFont(qfont(*description.font));
    label->setAutoFillBackground(!description.transparent);
    // A label's text stands on the form's own picture, which no desktop theme changes, so it keeps
    // the runtime's black whatever palette the desktop hands out.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (description.announces) make_announcing(*label);
    label->setGeometry(room_for_text(*label, wording.place(description), description.alignment, wording.mirrored()));
    return label;
}

QWidget* make_list(const ControlDescription& description, QWidget* parent, const Wording& wording) {
    auto* list = new QComboBox(parent);
    for (const std::string_view item : description.items) list->addItem(wording.item(item));
    take_typed_digits_as_written(*list, wording.language);
    if (description.font) list->setFont(qfont(*description.font));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { announce_selection(*list); });
    list->setGeometry(wording.place(description));
    return list;
}

}  // namespace velmora::runtime
