/*
 * Works out a conversation's next turn from two pieces of state, the option chosen last and the
 * set of options chosen so far. selectOption updates both, and getOptions and isDialogComplete
 * read them afresh on each call, so a list fetched before a choice is stale after it. A chosen
 * option's action is handed back to the caller, not run here.
 */
#include "model/dialog.h"

#include <algorithm>

#include "engine/Log.h"

namespace model::dialog {

void OptionsList::add(std::string name, std::optional<std::string> parent,
                      std::optional<std::string> wasSelected,
                      std::function<bool()> conditionFunction,
                      std::function<void()> actionFunction, std::string question,
                      std::string response) {
    optionsArrayList.add(DialogOption{std::move(name), std::move(parent), std::move(wasSelected),
                                      std::move(conditionFunction), std::move(actionFunction),
                                      std::move(question), std::move(response)});
}

Dialog::Dialog(std::string id) : functionName(std::move(id)) {}

bool Dialog::isDialogComplete() const {
    return currentOption &&
           std::ranges::find(terminalOptions, *currentOption) != terminalOptions.end();
}

util::ArrayList<DialogOptionView> Dialog::getOptions() const {
    util::ArrayList<DialogOptionView> listed;
    if (isDialogComplete()) return listed;

    // Follow-ups count here even if they were already chosen or their condition fails. When the
    // filters below drop them all, the list is empty; it does not fall back to the roots.
    const bool currentHasFollowUps =
        currentOption && std::ranges::any_of(optionsList.optionsArrayList,
                                             [&](const DialogOption& option) {
                                                 return option.parent == currentOption;
                                             });

    for (const DialogOption& option : optionsList.optionsArrayList) {
        if (wasChosen(option.name)) continue;
        if (option.conditionFunction && !option.conditionFunction()) continue;
        if (option.wasSelected && !wasChosen(*option.wasSelected)) continue;
        // With A a root, B following A, and C another root, choosing A lists only B; choosing B,
        // which has no follow-ups, brings C back.
        const bool placed = option.parent ? option.parent == currentOption : !currentHasFollowUps;
        if (!placed) continue;
        listed.add(DialogOptionView{option.name, option.question, option.response, {}});
    }
    return listed;
}

std::optional<DialogOptionView> Dialog::selectOption(std::string_view name) {
    for (const DialogOption& option : optionsList.optionsArrayList) {
        if (option.name != name) continue;
        currentOption = option.name;
        selectedOptions.insert(option.name);
        // This must come after currentOption is set, because isDialogComplete tests that field.
        if (isDialogComplete()) ended.set();
        return DialogOptionView{option.name, option.question, option.response,
                                option.actionFunction};
    }
    engine::logError("dialog " + functionName + " has no option " + std::string(name));
    return std::nullopt;
}

std::shared_ptr<Dialog> getDialog(std::string functionName) {
    return std::make_shared<Dialog>(std::move(functionName));
}

OptionsList getOptionsList() { return {}; }

std::shared_ptr<Dialog> build(std::string_view id) {
    const DialogConstructor* constructor = dialogs.find(id);
    return constructor ? (*constructor)() : nullptr;
}

}  // namespace model::dialog
