// The dialog screen's input: the default routing of Screen passes pointer moves and presses to
// optionsButtonList; a release that it turns into an option name lands here.
#include "dialogScreen/dialogScreen.h"

#include "engine/TextBox.h"

void DialogScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    const std::shared_ptr<model::dialog::Dialog> shown = dialog;
    if (!shown) return;
    const auto chosen = shown->selectOption(name);
    if (!chosen) return;
    if (const auto line = prop<engine::TextBox>("npcDialogText")) line->setString(chosen->response);
    drawOptions();
    showPortrait();
    // Last: the action may start an encounter or change screens; nothing here is touched after.
    if (chosen->actionFunction) chosen->actionFunction();
}
