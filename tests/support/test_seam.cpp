/*
 * Wraps a program's event handlers so they run on a form whose label, list and image controls can
 * be made to fail chosen property calls, and whose end of the program can be counted instead of
 * carried out. through_seam copies the program's bindings into a static table and points each
 * binding at a fixed function, through_seam_handler<row>, which builds a SeamForm round the real
 * form and calls that row's stored handler. make_fail and clear_failures fill and empty a static
 * set of (control name, operation) pairs that each wrapped control checks before passing a call
 * on. on_end sets the counter that end_program runs before throwing EndCounted, which the row
 * handler catches.
 */
#include "tests/support/test_seam.h"

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/interface/form.h"

namespace velmora::test_seam {

namespace {

using runtime::FailedCall;
using runtime::Interface;
using runtime::Operation;
using runtime::Ref;
using runtime::Result;

// A function-local static is built on first call, so it is ready whatever order other files'
// statics are initialised in.
std::set<std::pair<std::string, Operation>, std::less<>>& planted() {
    static std::set<std::pair<std::string, Operation>, std::less<>> calls;
    return calls;
}

std::function<void()>& end_counter() {
    static std::function<void()> counter;
    return counter;
}

// The failure planted in this call of the control, if any.
std::optional<std::unexpected<FailedCall>> planted_failure(const runtime::Control& control, Interface interface_kind,
                                                           Operation operation) {
    // Only the exact pair of control name and operation that was planted fails; every operation
    // fails with the same status.
    if (!planted().contains(std::pair{control.name(), operation})) return std::nullopt;
    return std::unexpected(
        FailedCall{control.name(), interface_kind, operation, runtime::Status::invalid_property_value});
}

class SeamLabel final : public runtime::Label {
public:
    // Takes the real control's name, so planted_failure on *this matches the name the test
    // planted.
    explicit SeamLabel(Ref<runtime::Label> real) : Label(real->name()), real_(std::move(real)) {}
    Result<void> set_caption(const runtime::Text& caption) override {
        if (auto failure = planted_failure(*this, Interface::label, Operation::set_caption)) return *failure;
        return real_->set_caption(caption);
    }
    Result<void> set_caption(const runtime::Text& caption, runtime::Explainer explanation) override {
        if (auto failure = planted_failure(*this, Interface::label, Operation::set_caption)) return *failure;
        return real_->set_caption(caption, std::move(explanation));
    }

private:
    Ref<runtime::Label> real_;
};

class SeamList final : public runtime::DropDownList {
public:
    explicit SeamList(Ref<runtime::DropDownList> real) : DropDownList(real->name()), real_(std::move(real)) {}
    Result<std::int16_t> list_index() const override {
        if (auto failure = planted_failure(*this, Interface::drop_down_list, Operation::get_list_index))
            return *failure;
        return real_->list_index();
    }
    Result<void> set_list_index(std::int16_t index) override {
        if (auto failure = planted_failure(*this, Interface::drop_down_list, Operation::set_list_index))
            return *failure;
        return real_->set_list_index(index);
    }

private:
    Ref<runtime::DropDownList> real_;
};

class SeamImage final : public runtime::ImageControl {
public:
    explicit SeamImage(Ref<runtime::ImageControl> real) : ImageControl(real->name()), real_(std::move(real)) {}
    Result<Ref<runtime::Picture>> picture() const override {
        if (auto failure = planted_failure(*this, Interface::image, Operation::get_picture)) return *failure;
        return real_->picture();
    }
    Result<void> set_picture(Ref<runtime::Picture> picture) override {
        if (auto failure = planted_failure(*this, Interface::image, Operation::set_picture)) return *failure;
        return real_->set_picture(std::move(picture));
    }

private:
    Ref<runtime::ImageControl> real_;
};

// Thrown by an end of the program that a test counts, to unwind the handler that asked for it.
struct EndCounted {};

// The form a handler meets through the seam: the real one, its controls wrapped.
class SeamForm final : public runtime::Form {
public:
    explicit SeamForm(runtime::Form& real) : real_(real) {}

    const std::string& name() const noexcept override { return real_.name(); }
    const runtime::Language& language() const noexcept override { return real_.language(); }
    Ref<runtime::Label> label(std::string_view name) const override {
        return std::make_shared<SeamLabel>(real_.label(name));
    }
    Ref<runtime::DropDownList> drop_down_list(std::string_view name) const override {
        return std::make_shared<SeamList>(real_.drop_down_list(name));
    }
    Ref<runtime::ImageControl> image(std::string_view name) const override {
        return std::make_shared<SeamImage>(real_.image(name));
    }
    Ref<runtime::Control> control(std::string_view name) const override {
        Ref<runtime::Control> found = real_.control(name);
        // Wraps by the kind the real control turns out to be, so a control fetched by plain name
        // fails planted calls just as one fetched by kind would; other kinds come back unwrapped.
        if (auto label = std::dynamic_pointer_cast<runtime::Label>(found)) return std::make_shared<SeamLabel>(label);
        if (auto list = std::dynamic_pointer_cast<runtime::DropDownList>(found))
            return std::make_shared<SeamList>(list);
        if (auto image = std::dynamic_pointer_cast<runtime::ImageControl>(found))
            return std::make_shared<SeamImage>(image);
        return found;
    }
    [[noreturn]] void end_program() override {
        // With no counter set, the real form's end_program is called; with one set, the counter
        // runs and EndCounted unwinds the handler up to through_seam_handler.
        if (!end_counter()) real_.end_program();
        end_counter()();
        throw EndCounted{};
    }

private:
    runtime::Form& real_;
};

std::vector<runtime::Binding>& program_bindings() {
    static std::vector<runtime::Binding> bindings;
    return bindings;
}

// The handler of row `row` of the program's table, run through the seam.
template <std::size_t row>
void through_seam_handler(runtime::Form& form, const runtime::EventArgs& args) {
    // Lives only for this one handler call, holding a reference to the real form.
    SeamForm seam(form);
    try {
        // Reads the table that the latest through_seam call filled; a row past its end makes at()
        // throw std::out_of_range.
        program_bindings().at(row).handler(seam, args);
    } catch (const EndCounted&) {  // NOLINT(bugprone-empty-catch): the program has ended, as far as the test goes
    }
}

// Handlers are plain function pointers with no room for state, so each row needs its own template
// instance, and this count caps the event table.
constexpr std::size_t most_rows = 16;

template <std::size_t... rows>
constexpr std::array<runtime::Handler, most_rows> seam_handlers(std::index_sequence<rows...>) {
    return {through_seam_handler<rows>...};
}

std::vector<runtime::Binding>& seam_bindings() {
    static std::vector<runtime::Binding> bindings;
    return bindings;
}

}  // namespace

runtime::Program through_seam(const runtime::Program& program) {
    // Checked before any table is touched: a program with 17 bindings throws and leaves the
    // current tables as they were.
    if (program.bindings.size() > most_rows) throw std::length_error("the event table is longer than the seam");
    static constexpr auto handlers = seam_handlers(std::make_index_sequence<most_rows>{});
    // Both tables are replaced on each call, so handlers given out by an earlier call now run the
    // latest program's rows.
    program_bindings().assign(program.bindings.begin(), program.bindings.end());
    seam_bindings().clear();
    for (std::size_t row = 0; row < program.bindings.size(); ++row)
        seam_bindings().push_back({program.bindings[row].control, program.bindings[row].event, handlers[row]});
    runtime::Program seamed = program;
    seamed.bindings = seam_bindings();
    return seamed;
}

// Planting the same pair twice leaves the set unchanged, and one clear_failures undoes it.
void make_fail(std::string_view control, Operation operation) { planted().emplace(control, operation); }

void clear_failures() { planted().clear(); }

void on_end(std::function<void()> counter) { end_counter() = std::move(counter); }

}  // namespace velmora::test_seam
