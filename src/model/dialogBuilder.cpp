/*
 * Turns a dialog table into a live Dialog, and registers tables so that each constructor call
 * builds a new one from the stored definition. The bound conditions and the portrait function
 * refer to that Dialog by reference, so they must not be called once it is gone.
 */
#include "model/dialogBuilder.h"

namespace model::dialog {

std::function<bool()> OptionCondition::bind(const Dialog& dialog) const {
    // getOptions skips an empty function, while a wrapper around an empty test_ would throw when
    // called.
    if (!test_) return {};
    return [test = test_, &dialog] { return test(dialog); };
}

std::shared_ptr<Dialog> buildDialog(const DialogDefinition& definition) {
    std::shared_ptr<Dialog> dialog = getDialog(definition.id);
    Dialog& self = *dialog;  // the dialog owns these functions and outlives them
    self.terminalOptions = definition.terminalOptions;
    self.completesElsewhere = definition.completesElsewhere;
    for (const auto& speaker : definition.speakers) self.speakerOptions.push_back(speaker.first);
    self.getPortrait = [&self, portrait = definition.portrait, speakers = definition.speakers] {
        if (self.currentOption) {
            if (const auto speaker = speakers.find(*self.currentOption); speaker != speakers.end())
                return speaker->second();
        }
        return portrait();
    };
    self.startDialog = [opening = definition.opening] { return opening(); };
    for (const OptionRow& row : definition.options)
        self.optionsList.add(row.name, row.parent, row.wasSelected, row.condition.bind(self),
                             row.action, row.question, row.response);
    return dialog;
}

void registerDefinition(DialogDefinition definition) {
    // The id is copied out first because the definition is moved into the constructor below.
    std::string id = definition.id;
    dialogs.add(std::move(id), [definition = std::move(definition)] {
        return buildDialog(definition);
    });
}

}  // namespace model::dialog
