#include "qt_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "accessible_factory.h"
#include "caption_accessible.h"
#include "form_window.h"
#include "picture_decoder.h"
#include "picture_view.h"
#include "qt_controls.h"
#include "runtime/embedded_pictures.h"
#include "runtime/error_reporter.h"
#include "widgets.h"

namespace velmora::runtime {

namespace {

// The label's caption as shown goes to the clipboard; an empty caption copies nothing, so the
// clipboard keeps what it held. Either way a screen reader is told, since nothing on the screen
// changes.
void copy_on_copy_key(QLabel* label, QWidget* window, const Language& language) {
    auto* shortcut = new QShortcut(QKeySequence::Copy, window);
    QObject::connect(shortcut, &QShortcut::activated, label, [label, &language] {
        if (label->text().isEmpty()) {
            //: What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.
            tell(*label, qstring(language.translated("Runtime", QT_TRANSLATE_NOOP("Runtime", "Nothing to copy"))));
            return;
        }
        QGuiApplication::clipboard()->setText(label->text());
        //: What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the
        //: clipboard.
        tell(*label,
             qstring(language.translated("Runtime", QT_TRANSLATE_NOOP("Runtime", "Copied: %1"))).arg(label->text()));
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
    const QString description = qstring(wording.language.translated("Runtime", QT_TRANSLATE_NOOP("Runtime", "%1 (%2)")))
                                    .arg(wording.text(control.accessible_name), key_text(key, wording.language));
    view->setToolTip(description);
    view->setAccessibleDescription(description);
}

// The window system takes every size at once. Each file is read by the reader for its format, so
// that no image plugin is tried on it.
QIcon icon_at_each_size(std::span<const std::string> files) {
    QIcon icon;
    for (const std::string& file : files) icon.addPixmap(QPixmap::fromImage(load_embedded_picture(file)));
    return icon;
}

void check_bindings(const FormDescription& description, std::span<const Binding> bindings) {
    for (const Binding& binding : bindings) {
        if (binding.control == description.name) {
            if (binding.event != Event::load) throw std::logic_error("a form delivers only Load");
            continue;
        }
        const auto control = std::ranges::find(description.controls, binding.control, &ControlDescription::name);
        if (control == description.controls.end())
            throw std::logic_error("a handler is bound to a control the form lacks: " + std::string(binding.control));
        if (control->kind != ControlKind::image || binding.event == Event::load)
            throw std::logic_error("a handler is bound to an event its control does not deliver: " +
                                   std::string(binding.control));
    }
}

// A screen reader says which label names a list: the label becomes the list's buddy. A caption
// without a mnemonic makes no shortcut of it.
void label_lists(const FormDescription& description, const QWidget& window) {
    for (const ControlDescription& control : description.controls) {
        if (control.labelled_by.empty()) continue;
        auto* label = window.findChild<QLabel*>(qstring(control.labelled_by), Qt::FindDirectChildrenOnly);
        if (!label)
            throw std::logic_error("a control is labelled by a label the form lacks: " + std::string(control.name));
        label->setBuddy(window.findChild<QWidget*>(qstring(control.name), Qt::FindDirectChildrenOnly));
    }
}

}  // namespace

QtForm::QtForm(const FormDescription& description, std::span<const Binding> bindings, const Language& language)
    : name_(description.name), bindings_(bindings), language_(&language) {
    check_bindings(description, bindings);
    install_accessible_interfaces();
    const Wording wording{language, description};

    EmbeddedPictures pictures(language.name());
    const Colour back = description.back_colour;
    auto* window = new FormWindow(pictures.picture(description.picture), QColor(back.red, back.green, back.blue),
                                  QSize(pixels(description.client_width), pixels(description.client_height)),
                                  window_flags(description));
    window_ = window;
    switch (description.border) {
        case Border::fixed_single: window->setFixedSize(window->size()); break;
    }
    window->setWindowTitle(wording.text(description.caption));
    window->setAccessibleDescription(wording.text(description.accessible_description));
    if (wording.mirrored()) window->setLayoutDirection(Qt::RightToLeft);
    // The title bar can take the icon a moment after the first frame.
    if (!description.icon.empty())
        window->after_first_frame(
            [window, files = std::vector<std::string>(description.icon.begin(), description.icon.end())] {
                window->setWindowIcon(icon_at_each_size(files));
            });

    std::vector<std::pair<int, QWidget*>> tab_stops;
    std::vector<QWidget*> lists;
    for (const ControlDescription& control : description.controls) {
        QWidget* widget = nullptr;
        Ref<Control> made;
        switch (control.kind) {
            case ControlKind::label:
                widget = make_label(control, window, wording);
                if (control.copied_by_copy_key) copy_on_copy_key(static_cast<QLabel*>(widget), window, language);
                made = std::make_shared<QtLabel>(control.name, widget);
                break;
            case ControlKind::drop_down_list:
                widget = make_list(control, window, wording);
                made = std::make_shared<QtDropDownList>(control.name, widget);
                lists.push_back(widget);
                break;
            case ControlKind::image: {
                const std::string name(control.name);
                auto* view = new PictureView(
                    window, [this, name](Event event, const EventArgs& args) { deliver(name, event, args); });
                view->set_picture(pictures.picture(control.picture));
                view->set_keys(control.keys);
                widget = view;
                made = std::make_shared<QtImageControl>(control.name, widget);
                break;
            }
        }
        widget->setObjectName(qstring(control.name));
        if (!control.accessible_name.empty()) widget->setAccessibleName(wording.text(control.accessible_name));
        if (control.kind == ControlKind::image) {
            describe_button(widget, control, wording);
            widget->setGeometry(wording.place(control));
        }
        if (!control.visible) widget->hide();
        if (control.tab_index >= 0 && widget->focusPolicy() != Qt::NoFocus)
            tab_stops.emplace_back(control.tab_index, widget);
        controls_.emplace(std::string(control.name), std::move(made));
    }

    label_lists(description, *window);

    // Windowed controls stand above the labels and image controls.
    for (QWidget* list : lists) list->raise();

    std::ranges::sort(tab_stops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tab_stops.size(); ++i)
        QWidget::setTabOrder(tab_stops[i - 1].second, tab_stops[i].second);
    if (!tab_stops.empty()) tab_stops.front().second->setFocus();
}

QtForm::~QtForm() { delete window_; }

template <class T>
Ref<T> QtForm::typed(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end()) throw RunTimeError("the form has no control named " + std::string(name));
    auto control = std::dynamic_pointer_cast<T>(found->second);
    if (!control) throw RunTimeError(std::string(name) + " is not a control of the kind asked for");
    return control;
}

Ref<Label> QtForm::label(std::string_view name) const { return typed<Label>(name); }
Ref<DropDownList> QtForm::drop_down_list(std::string_view name) const { return typed<DropDownList>(name); }
Ref<ImageControl> QtForm::image(std::string_view name) const { return typed<ImageControl>(name); }
Ref<Control> QtForm::control(std::string_view name) const { return typed<Control>(name); }

void QtForm::deliver(std::string_view control, Event event, const EventArgs& args) {
    const auto binding =
        std::ranges::find_if(bindings_, [&](const Binding& b) { return b.control == control && b.event == event; });
    if (binding == bindings_.end()) return;
    try {
        binding->handler(*this, args);
    } catch (const RunTimeError& error) {
        report(error, language());
    } catch (const std::exception& error) {
        report(RunTimeError(error.what()), language());
    }
}

// Nothing of the program runs after its end: not even the destructors of what it holds.
void QtForm::end_program() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

std::unique_ptr<QtForm> open(const Program& program, const Language& language) {
    auto form = std::make_unique<QtForm>(program.form, program.bindings, language);
    form->deliver(form->name(), Event::load);
    auto* window = static_cast<FormWindow*>(form->window());
    switch (program.form.start_position) {
        case StartPosition::centre_screen: window->show_centred(); break;
    }
    return form;
}

}  // namespace velmora::runtime
