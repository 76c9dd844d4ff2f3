/*
 * Builds a running form from its description. The table of bindings is checked first; then the Qt
 * window, each control's widget and the wrapper a handler reaches it by are made; lists are given
 * their labels; and tab order and first focus are set. Controls are kept by name in a map that the
 * typed lookups search. Image controls send their mouse events back through deliver, which runs
 * the bound handler and turns what it throws into a report to the user.
 */
#include "runtime/form.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/error_reporter.h"
#include "src/accessible_factory.h"
#include "src/end_intercepted.h"
#include "src/form_window.h"
#include "src/picture_decoder.h"
#include "src/picture_view.h"
#include "src/widgets.h"

namespace velmora::runtime {

namespace {

// Each control gets a picture object of its own, but a file that several controls show is decoded
// once, and only when one of them is first drawn on a screen of that file's density.
class EmbeddedPictures {
public:
    // A control with no 1x file has no picture. The 2x and 3x files are optional, and an empty
    // path gives an empty decoder.
    Ref<Picture> picture(const PictureFiles& files) {
        if (files.at_1x.empty()) return nullptr;
        return std::make_shared<Picture>(decoder(files.at_1x, 1), decoder(files.at_2x, 2), decoder(files.at_3x, 3));
    }

private:
    Picture::Decode decoder(std::string_view resource_path, int density) {
        if (resource_path.empty()) return {};
        // Controls naming the same file share one QImage through this map: the first decoder
        // called fills it, and later calls from any control return that image.
        auto& decoded = decoded_[resource_path];
        if (!decoded) decoded = std::make_shared<QImage>();
        return [decoded, path = std::string(resource_path), density] {
            if (decoded->isNull()) {
                *decoded = load_embedded_picture(path);
                // The ratio makes Qt draw the image at 1/density of its pixel size, so a
                // 200-pixel-wide 2x file takes 100 logical pixels.
                decoded->setDevicePixelRatio(density);
            }
            return *decoded;
        };
    }

    std::map<std::string_view, std::shared_ptr<QImage>> decoded_;
};

// The window system takes every size at once. Each file is read by the reader for its format, so
// that no image plugin is tried on it.
QIcon icon_at_each_size(std::span<const std::string> files) {
    QIcon icon;
    for (const std::string& file : files) icon.addPixmap(QPixmap::fromImage(load_embedded_picture(file)));
    return icon;
}

void check_bindings(const FormDescription& description, std::span<const Binding> bindings) {
    for (const Binding& binding : bindings) {
        // A binding named after the form itself is the form's own, and it may only be Load.
        if (binding.control == description.name) {
            if (binding.event != Event::load) throw std::logic_error("a form delivers only Load");
            continue;
        }
        const auto control = std::ranges::find(description.controls, binding.control, &ControlDescription::name);
        if (control == description.controls.end())
            throw std::logic_error("a handler is bound to a control the form lacks: " + std::string(binding.control));
        // Of the controls, only an image control delivers events, and never Load. A Click bound to
        // a label throws, as does a Load bound to an image.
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
        // The list is found by the object name the constructor's loop gives every widget, so this
        // must run after that loop.
        label->setBuddy(window.findChild<QWidget*>(qstring(control.name), Qt::FindDirectChildrenOnly));
    }
}

}  // namespace

Form::Form(const FormDescription& description, std::span<const Binding> bindings)
    : name_(description.name), bindings_(bindings) {
    // A bad event table throws here, before any window or widget is made.
    check_bindings(description, bindings);
    install_accessible_interfaces();

    EmbeddedPictures pictures;
    const Colour back = description.back_colour;
    auto* window = new FormWindow(pictures.picture(description.picture), QColor(back.red, back.green, back.blue),
                                  QSize(pixels(description.client_width), pixels(description.client_height)),
                                  window_flags(description));
    window_ = window;
    switch (description.border) {
        // Fixes the window at the size it has just been made with, so the user cannot resize it.
        case Border::fixed_single: window->setFixedSize(window->size()); break;
    }
    window->setWindowTitle(qstring(description.caption));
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
                widget = make_label(control, window);
                made = std::make_shared<Label>(control.name, widget);
                break;
            case ControlKind::drop_down_list:
                widget = make_list(control, window);
                made = std::make_shared<DropDownList>(control.name, widget);
                lists.push_back(widget);
                break;
            case ControlKind::image: {
                const std::string name(control.name);
                auto* view = new PictureView(
                    window, [this, name](Event event, const EventArgs& args) { deliver(name, event, args); });
                view->set_picture(pictures.picture(control.picture));
                view->set_keys(control.keys);
                widget = view;
                made = std::make_shared<ImageControl>(control.name, widget);
                break;
            }
        }
        widget->setObjectName(qstring(control.name));
        if (!control.accessible_name.empty()) widget->setAccessibleName(qstring(control.accessible_name));
        widget->setGeometry(pixel_rect(control));
        if (!control.visible) widget->hide();
        // Only controls with a tab index of 0 or more whose widget can take focus join the tab
        // order.
        if (control.tab_index >= 0 && widget->focusPolicy() != Qt::NoFocus)
            tab_stops.emplace_back(control.tab_index, widget);
        // emplace keeps the first control of a name. A second one of the same name still gets a
        // widget, but it cannot be looked up.
        controls_.emplace(std::string(control.name), std::move(made));
    }

    label_lists(description, *window);

    // Windowed controls stand above the labels and image controls.
    for (QWidget* list : lists) list->raise();

    // Tab indexes 2, 0 and 5 give the order 0, 2, 5, chained pair by pair, and the control with 0
    // gets the first focus.
    std::ranges::sort(tab_stops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tab_stops.size(); ++i)
        QWidget::setTabOrder(tab_stops[i - 1].second, tab_stops[i].second);
    if (!tab_stops.empty()) tab_stops.front().second->setFocus();
}

Form::~Form() { delete window_; }

template <class T>
Ref<T> Form::typed(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end()) throw RunTimeError("the form has no control named " + std::string(name));
    // The cast fails for a control of another kind. When the control is asked for as Control, any
    // control found is returned.
    auto control = std::dynamic_pointer_cast<T>(found->second);
    if (!control) throw RunTimeError(std::string(name) + " is not a control of the kind asked for");
    return control;
}

Ref<Label> Form::label(std::string_view name) const { return typed<Label>(name); }
Ref<DropDownList> Form::drop_down_list(std::string_view name) const { return typed<DropDownList>(name); }
Ref<ImageControl> Form::image(std::string_view name) const { return typed<ImageControl>(name); }
Ref<Control> Form::control(std::string_view name) const { return typed<Control>(name); }

void Form::deliver(std::string_view control, Event event, const EventArgs& args) {
    const auto binding =
        std::ranges::find_if(bindings_, [&](const Binding& b) { return b.control == control && b.event == event; });
    if (binding == bindings_.end()) return;
    // A RunTimeError or other std::exception from the handler is reported and stops here, so the
    // form goes on. Anything else passes on to the caller.
    try {
        binding->handler(*this, args);
    } catch (const RunTimeError& error) {
        report(error);
    } catch (const EndIntercepted&) {  // NOLINT(bugprone-empty-catch): nothing is left to do
        // A test kept the program up; the handler has been unwound as if the program had ended.
    } catch (const std::exception& error) {
        report(RunTimeError(error.what()));
    }
}

}  // namespace velmora::runtime
