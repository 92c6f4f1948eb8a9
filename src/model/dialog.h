#pragma once
// Conversations. A Dialog is a character's opening line, then turns in which the player picks
// one of the listed options and the game shows its response. Which options are listed follows
// one fixed rule (Dialog::getOptions). Each dialog definition registers a constructor under its
// id in `model::dialog::dialogs`; the dialog screen builds a fresh Dialog from it on every
// display, so a conversation restarts whenever the screen is shown again.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collections.h"
#include "engine/Tasks.h"
#include "model/registries.h"

namespace model::dialog {

// Whose picture shows beside the text: a frame of the crew or of the characters atlas of the
// non-combat texture set. The dialog screen looks the frame up in the atlas loaded at the time.
enum class PortraitAtlas { crew, characters };

struct Portrait {
    PortraitAtlas atlas = PortraitAtlas::crew;
    std::string frame;  // frame file name, "oleg.png"
    bool operator==(const Portrait&) const = default;
};

inline Portrait crewPortrait(std::string frame) { return {PortraitAtlas::crew, std::move(frame)}; }
inline Portrait characterPortrait(std::string frame) {
    return {PortraitAtlas::characters, std::move(frame)};
}

struct DialogOption {
    std::string name;                        // unique within its dialog; its button name
    std::optional<std::string> parent;       // the option this one follows up; unset for a root
    std::optional<std::string> wasSelected;  // an option that must have been chosen first
    std::function<bool()> conditionFunction; // empty, or whether the option may be listed now
    std::function<void()> actionFunction;    // empty, or run once the response is shown
    std::string question;                    // the player's line
    std::string response;                    // the reply shown when chosen (may be empty)
};

// What the screen gets of an option. getOptions leaves actionFunction empty; selectOption sets it.
struct DialogOptionView {
    std::string name;
    std::string question;
    std::string response;
    std::function<void()> actionFunction;
};

class OptionsList {
public:
    util::ArrayList<DialogOption> optionsArrayList;

    // Appends an option; no check of any kind.
    void add(std::string name, std::optional<std::string> parent,
             std::optional<std::string> wasSelected, std::function<bool()> conditionFunction,
             std::function<void()> actionFunction, std::string question, std::string response);
    // The option at a position from 1 to getLength(), or nullptr outside that range.
    const DialogOption* get(std::size_t index) const { return optionsArrayList.at(index); }
    std::size_t getLength() const { return optionsArrayList.length(); }
};

// One conversation. Built by getDialog, completed by a definition, held by shared_ptr and never
// copied or moved, so that the definition's functions may refer to the dialog they belong to.
class Dialog {
public:
    explicit Dialog(std::string functionName);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    std::string functionName;                // the dialog id
    std::optional<std::string> currentOption; // the option chosen last; unset before any choice
    OptionsList optionsList;
    std::set<std::string, std::less<>> selectedOptions;  // every option chosen so far

    // Set by the definition: the options whose choice ends the conversation.
    std::vector<std::string> terminalOptions;
    // Set by the definition: true when the terminal options are none of its own, so that only
    // the completion of a dialog shown after it ends a wait on it.
    bool completesElsewhere = false;
    // Set by the definition: the options whose responses someone other than the opening
    // speaker speaks.
    std::vector<std::string> speakerOptions;
    // Set by the definition: the portrait of whoever speaks the text shown now.
    std::function<Portrait()> getPortrait = [] { return Portrait{}; };
    // Set by the definition: the opening line shown before any choice.
    std::function<std::string()> startDialog = [] { return std::string(); };

    // True exactly when the option chosen last is one of terminalOptions.
    bool isDialogComplete() const;
    // Set by the choice that completes it, or by the dialog screen once it shows another
    // dialog instead; a wait on the conversation waits on the dialog shown.
    engine::Signal ended;

    // The options listed now, in add order:
    // nothing once the dialog is complete; otherwise every option that (a) has not been chosen,
    // (b) has no condition or whose condition holds, (c) has no prerequisite or whose
    // prerequisite was chosen, and (d) follows up the option just chosen, or is a root when that
    // option has no follow-ups (or nothing was chosen yet). The tests run in that order and stop
    // at the first that fails, so a condition is evaluated only for options not yet chosen.
    util::ArrayList<DialogOptionView> getOptions() const;

    // Records the choice of the first option named `name` and returns it with its action, which
    // is not run here. An unknown name is logged and changes nothing.
    std::optional<DialogOptionView> selectOption(std::string_view name);

    bool wasChosen(std::string_view name) const { return selectedOptions.contains(name); }
};

// The registry is `dialogs` (model/registries.h): dialog id to constructor.

// A new base Dialog with its id set, nothing chosen and no options.
std::shared_ptr<Dialog> getDialog(std::string functionName);
OptionsList getOptionsList();

// A new instance of the dialog registered under `id`, or nullptr (logged) for an unknown id.
std::shared_ptr<Dialog> build(std::string_view id);

// Runs the dialog on the dialog screen until it is complete: stores the id in gameState.dialog,
// dispatches the dialog screen, then waits on the `ended` of whichever Dialog the screen holds
// at that moment (a dialog started meanwhile replaces the one waited on, and its completion ends
// this wait too; a screen left with no dialog ends it), holds the ended dialog 2 s and fades the
// screen's layer to black. An unknown id is logged and returns at once. Only inside a task.
engine::Task<> startDialog(std::string id);

}  // namespace model::dialog
