#pragma once
// The short way to write a dialog definition: the dialog as one table.
//
//   using namespace model::dialog;
//   registerDefinition({
//       .id = "proctorTheBeginning",
//       .portrait = characterPortrait("proctor.png"),
//       .speakers = {{"olegWarns", crewPortrait("oleg.png")}},
//       .opening = "Welcome back, captain.",
//       .terminalOptions = {"leave"},
//       .options = {
//           {.name = "ask", .question = "What happened?", .response = "..."},
//           {.name = "olegWarns", .parent = "ask", .question = CONTINUE, .response = "..."},
//           {.name = "leave", .wasSelected = "ask",
//            .action = [] { gameState.quests.repairs.started = true; },
//            .question = "Goodbye.", .response = "..."},
//       }});
//
// Rows are added in table order, which is the order in which listed options show.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/dialog.h"

namespace model::dialog {

// The player's line of an option that only moves the conversation on to its next reply.
inline constexpr const char* CONTINUE = "(continue)...";

// An option's condition: a function of nothing (it reads gameState) or of the dialog it belongs
// to (it reads which options were chosen in this conversation).
class OptionCondition {
public:
    OptionCondition() = default;
    template <class F>
        requires std::is_invocable_r_v<bool, F&, const Dialog&>
    OptionCondition(F f) : test_(std::move(f)) {}  // NOLINT: a table cell
    template <class F>
        requires(std::is_invocable_r_v<bool, F&> && !std::is_invocable_v<F&, const Dialog&>)
    OptionCondition(F f) : test_([f = std::move(f)](const Dialog&) mutable { return bool(f()); }) {}  // NOLINT

    explicit operator bool() const { return bool(test_); }
    // The condition bound to its dialog.
    std::function<bool()> bind(const Dialog& dialog) const;

private:
    std::function<bool(const Dialog&)> test_;
};

// A constant text, or one chosen by a flag when it is shown.
class DialogText {
public:
    DialogText() = default;
    DialogText(const char* text) : DialogText(std::string(text)) {}  // NOLINT
    DialogText(std::string text) : text_([text = std::move(text)] { return text; }) {}  // NOLINT
    template <class F>
        requires std::is_invocable_r_v<std::string, F&>
    DialogText(F f) : text_(std::move(f)) {}  // NOLINT
    std::string operator()() const { return text_ ? text_() : std::string(); }

private:
    std::function<std::string()> text_;
};

// A constant portrait, or one chosen by a flag when it is shown.
class PortraitChoice {
public:
    PortraitChoice() = default;
    PortraitChoice(Portrait portrait) : choose_([portrait] { return portrait; }) {}  // NOLINT
    template <class F>
        requires std::is_invocable_r_v<Portrait, F&>
    PortraitChoice(F f) : choose_(std::move(f)) {}  // NOLINT
    Portrait operator()() const { return choose_ ? choose_() : Portrait{}; }

private:
    std::function<Portrait()> choose_;
};

struct OptionRow {
    std::string name{};
    std::optional<std::string> parent{};     // absent for a root option
    std::optional<std::string> wasSelected{};  // the option required earlier in the conversation
    OptionCondition condition{};
    std::function<void()> action{};
    std::string question{};
    std::string response{};
};

struct DialogDefinition {
    std::string id{};
    // The speaker of the opening line, and of every response not named in `speakers`.
    PortraitChoice portrait{};
    // Options whose responses someone else speaks.
    std::map<std::string, PortraitChoice, std::less<>> speakers{};
    DialogText opening{};
    std::vector<std::string> terminalOptions{};  // one to three option names
    // The terminal options are none of this dialog's own: a dialog started from one of its
    // options ends the wait on it.
    bool completesElsewhere = false;
    std::vector<OptionRow> options{};
};

// A new Dialog of the definition.
std::shared_ptr<Dialog> buildDialog(const DialogDefinition& definition);

// Registers a constructor that builds the definition under its id.
void registerDefinition(DialogDefinition definition);

}  // namespace model::dialog
