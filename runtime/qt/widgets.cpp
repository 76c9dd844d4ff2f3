#include "runtime/qt/widgets.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "runtime/qt/caption_accessible.h"
#include "runtime/qt/explaining.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/list_accessible.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/runtime_texts.h"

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

// Digits typed on a list make the number they spell, as the user reads it: "4" picks 4, and "4" then
// "5" within a second picks 45; a leading zero adds nothing ("0" "4" picks 4). A digit that the
// number so far cannot take, since no item is that number, starts a new one: on the minute list
// "7" "7" picks 7 twice, never 77. Any digit counts, the keyboard's 0 to 9 and the language's own
// (Arabic-Indic) alike, and the items are read in whatever digits they are written in. Any other
// key ends the number and does what the list does with it. In the open list the digits move the
// highlight, which Return or Space then picks, as in the desktop's own lists.
class ListTyping : public QObject {
public:
    explicit ListTyping(QComboBox& list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const std::optional<int> digit = typed_digit(key);
        if (!digit) {
            number_.reset();
            return key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && pick_highlighted();
        }
        take(*digit, key.timestamp());
        return true;
    }

private:
    // Key timestamps are the window system's, in milliseconds.
    static constexpr unsigned long within_a_number = 1000;

    static std::optional<int> typed_digit(const QKeyEvent& key) {
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
        const QString text = key.text();
        if (text.size() != 1 || !text.front().isDigit()) return std::nullopt;
        return text.front().digitValue();
    }

    // The item's number, if its text is digits alone.
    static std::optional<int> number_of(const QString& text) {
        if (text.isEmpty() || text.size() > 9) return std::nullopt;
        int number = 0;
        for (const QChar character : text) {
            if (!character.isDigit()) return std::nullopt;
            number = number * 10 + character.digitValue();
        }
        return number;
    }

    int row_of(int number) const {
        for (int row = 0; row < list_.count(); ++row)
            if (number_of(list_.itemText(row)) == number) return row;
        return -1;
    }

    void take(int digit, unsigned long time) {
        const bool goes_on = number_ && time >= last_digit_ && time - last_digit_ <= within_a_number &&
                             *number_ <= (std::numeric_limits<int>::max() - digit) / 10;
        last_digit_ = time;
        if (goes_on && row_of(*number_ * 10 + digit) >= 0)
            number_ = *number_ * 10 + digit;
        else
            number_ = digit;
        pick(row_of(*number_));
    }

    void pick(int row) {
        if (row < 0) return;
        if (list_.view()->isVisible()) {
            list_.view()->setCurrentIndex(list_.model()->index(row, list_.modelColumn(), list_.rootModelIndex()));
            return;
        }
        const int before = list_.currentIndex();
        list_.setCurrentIndex(row);
        if (list_.currentIndex() != before) announce_selection(list_);
    }

    // Space in the open list picks the highlighted item and closes the list, as Return does.
    bool pick_highlighted() {
        const QModelIndex highlighted = list_.view()->currentIndex();
        if (!list_.view()->isVisible() || !highlighted.isValid()) return false;
        list_.hidePopup();
        list_.setCurrentIndex(highlighted.row());
        return true;
    }

    QComboBox& list_;
    std::optional<int> number_;
    unsigned long last_digit_ = 0;
};

// A drop-down list that tells screen readers of an item picked on it while it is closed, by a key or
// the mouse wheel. An item picked in the open list is told by the list closing, which gives the
// focus back to the closed list; told as well, it would take a screen reader's place into the list
// just hidden.
//
// Typing on the list, closed or open, makes numbers of the digits. The open list is made the first
// time it is shown, and takes the typing from then on: made with the closed one, it would cost every
// start the code and memory of a list view that may never open.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent) : QComboBox(parent), typing_(new ListTyping(*this)) {
        installEventFilter(typing_);
    }

    // Installed again, a filter only moves to the front of the list's filters.
    void showPopup() override {
        view()->installEventFilter(typing_);
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        announcing([&] { QComboBox::keyPressEvent(event); });
    }
    void wheelEvent(QWheelEvent* event) override {
        announcing([&] { QComboBox::wheelEvent(event); });
    }

private:
    template <class Handling>
    void announcing(Handling handle) {
        const int before = currentIndex();
        const bool was_open = view()->isVisible();
        handle();
        if (!was_open && currentIndex() != before) announce_selection(*this);
    }

    ListTyping* typing_;
};

// The label's caption as shown goes to the clipboard; an empty caption copies nothing, so the
// clipboard keeps what it held. Either way a screen reader is told, since nothing on the screen
// changes.
void copy_on_copy_key(QLabel* label, QWidget* window, const Language& language) {
    auto* shortcut = new QShortcut(QKeySequence::Copy, window);
    QObject::connect(shortcut, &QShortcut::activated, label, [label, &language] {
        if (label->text().isEmpty()) {
            //: What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.
            tell(*label, runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Nothing to copy")));
            return;
        }
        QGuiApplication::clipboard()->setText(label->text());
        //: What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the
        //: clipboard.
        tell(*label, runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Copied: %1")).arg(label->text()));
    });
}

// The names of the keys the buttons take that keyboards print in words, which the program's
// translations carry under Qt's own context for them; a letter is the same on every keyboard.
//: A key's name as the keyboards of the language print it, in a button's tooltip.
constexpr std::array key_names{QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
                               //: A key's name as the keyboards of the language print it, in a button's tooltip.
                               QT_TRANSLATE_NOOP("QShortcut", "Return")};

// A key as the desktop writes it, in the user's language: "Ctrl+Q", "Strg+Q".
QString key_text(const QKeySequence& key, const Language& language) {
    QStringList names = key.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
    for (QString& name : names)
        if (std::ranges::find(key_names, name.toStdString()) != key_names.end())
            name = qstring(language.translated("QShortcut", name.toStdString()));
    return names.join(QLatin1Char('+'));
}

// A picture button names what it does and its key where the pointer rests on it, as desktop
// toolbars do, and tells a screen reader the same.
void describe_button(QWidget* view, const ControlDescription& control, const Wording& wording) {
    const QKeySequence key = key_sequence(control.keys);
    if (control.accessible_name.empty() || key.isEmpty()) return;
    //: A button's tooltip: its name (%1), then its key (%2).
    const QString description = runtime_text(wording.language, QT_TRANSLATE_NOOP("Runtime", "%1 (%2)"))
                                    .arg(wording.text(control.accessible_name), key_text(key, wording.language));
    view->setToolTip(description);
    view->setAccessibleDescription(description);
}

}  // namespace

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

namespace {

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
    if (description.copied_by_copy_key) copy_on_copy_key(label, parent, wording.language);
    if (description.explains) make_explaining(*label, *parent, wording.language);
    label->setGeometry(room_for_text(*label, wording.place(description), description.alignment, wording.mirrored()));
    return label;
}

QWidget* make_list(const ControlDescription& description, QWidget* parent, const Wording& wording) {
    auto* list = new DropDownList(parent);
    for (const std::string_view item : description.items) list->addItem(wording.item(item));
    if (description.font) list->setFont(qfont(*description.font));
    list->setGeometry(wording.place(description));
    return list;
}

QWidget* make_image(const ControlDescription& description, QWidget* parent, const Wording& wording,
                    Ref<Picture> picture, PictureView::EventSink sink) {
    auto* view = new PictureView(parent, std::move(sink));
    view->set_picture(std::move(picture));
    view->set_keys(description.keys);
    describe_button(view, description, wording);
    view->setGeometry(wording.place(description));
    return view;
}

}  // namespace

FormWindow* make_window(const FormDescription& description, const Wording& wording, Ref<Picture> picture) {
    const Colour back = description.back_colour;
    auto* window = new FormWindow(std::move(picture), QColor(back.red, back.green, back.blue),
                                  QSize(pixels(description.client_width), pixels(description.client_height)),
                                  window_flags(description));
    switch (description.border) {
        case Border::fixed_single: window->setFixedSize(window->size()); break;
    }
    window->setWindowTitle(wording.text(description.caption));
    window->setAccessibleDescription(wording.text(description.accessible_description));
    if (wording.mirrored()) window->setLayoutDirection(Qt::RightToLeft);
    return window;
}

QWidget* make_widget(const ControlDescription& description, QWidget* window, const Wording& wording,
                     Ref<Picture> picture, PictureView::EventSink sink) {
    QWidget* widget = nullptr;
    switch (description.kind) {
        case ControlKind::label: widget = make_label(description, window, wording); break;
        case ControlKind::drop_down_list: widget = make_list(description, window, wording); break;
        case ControlKind::image:
            widget = make_image(description, window, wording, std::move(picture), std::move(sink));
            break;
    }
    widget->setObjectName(qstring(description.name));
    if (!description.accessible_name.empty()) widget->setAccessibleName(wording.text(description.accessible_name));
    if (!description.visible) widget->hide();
    return widget;
}

}  // namespace velmora::runtime
