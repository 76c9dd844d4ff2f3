#include "runtime/qt/form/qt_form.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/form/accessible_factory.h"
#include "runtime/qt/form/controls.h"
#include "runtime/qt/form/error_reporter.h"
#include "runtime/qt/form/form_window.h"
#include "runtime/qt/pictures/embedded_pictures.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// The window system takes every size at once. Each file is read by the reader for its format, so
// that no image plugin is tried on it.
QIcon icon_at_each_size(std::span<const std::string> files) {
    QIcon icon;
    for (const std::string& file : files) icon.addPixmap(QPixmap::fromImage(image_of(file)));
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
void label_lists(const FormDescription& description, const std::map<std::string_view, QWidget*>& widgets) {
    for (const ControlDescription& control : description.controls) {
        if (control.labelled_by.empty()) continue;
        const auto label = widgets.find(control.labelled_by);
        auto* labelling = label == widgets.end() ? nullptr : qobject_cast<QLabel*>(label->second);
        if (!labelling)
            throw std::logic_error("a control is labelled by a label the form lacks: " + std::string(control.name));
        labelling->setBuddy(widgets.at(control.name));
    }
}

}  // namespace

QtForm::QtForm(const FormDescription& description, std::span<const Binding> bindings, const Language& language)
    : name_(description.name), bindings_(bindings), language_(&language) {
    check_bindings(description, bindings);
    install_accessible_interfaces();
    const Wording wording{language, description};

    EmbeddedPictures pictures(language.name());
    auto* window = make_window(description, wording, pictures.picture(description.picture));
    window_ = window;
    // The title bar can take the icon a moment after the first frame.
    if (!description.icon.empty())
        window->after_first_frame(
            [window, files = std::vector<std::string>(description.icon.begin(), description.icon.end())] {
                window->setWindowIcon(icon_at_each_size(files));
            });

    std::vector<std::pair<int, QWidget*>> tab_stops;
    std::vector<QWidget*> lists;
    std::map<std::string_view, QWidget*> widgets;
    for (const ControlDescription& control : description.controls) {
        const std::string name(control.name);
        auto [widget, handled] =
            make_control(control, *window, wording, pictures.picture(control.picture),
                         [this, name](Event event, const EventArgs& args) { deliver(name, event, args); });
        widgets.emplace(control.name, widget);
        if (control.kind == ControlKind::drop_down_list) lists.push_back(widget);
        if (control.tab_index >= 0 && widget->focusPolicy() != Qt::NoFocus)
            tab_stops.emplace_back(control.tab_index, widget);
        controls_.emplace(name, std::move(handled));
    }

    label_lists(description, widgets);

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
    if (found == controls_.end())
        //: A handler asked for a control (%1, by its name) that its form lacks.
        throw RunTimeError(Reason{QT_TRANSLATE_NOOP("Runtime", "Run-time error: the form has no control named %1"),
                                  {std::string(name)}});
    auto control = std::dynamic_pointer_cast<T>(found->second);
    if (!control)
        //: A handler asked for a control (%1, by its name) as a kind of control it is not.
        throw RunTimeError(
            Reason{QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 is not a control of the kind asked for"),
                   {std::string(name)}});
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
        //: Any other error that ended a handler, with the words of the library that raised it (%1, in English).
        report(RunTimeError(Reason{QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1"), {error.what()}}), language());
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
