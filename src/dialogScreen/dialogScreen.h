#pragma once
// The dialog screen: the portrait of whoever speaks, the character's current line and up to nine
// option rows. A release on a row chooses that option: its response shows, the next options are
// listed, the portrait is read again, and last the option's action runs. The screen is left only
// when an encounter dispatches another one.
//
// Hand-over fields for the story engine: `dialog` (awaited by startDialog, read for the ending
// option; kept by destroy) and the layer (faded when a dialog has ended, passed to playCutScene).
#include <map>
#include <memory>
#include <string>

#include "collections.h"
#include "model/dialog.h"
#include "screens.h"

namespace engine {
class Prop;
class TextBox;
}  // namespace engine

struct DialogScreen : Screen {
    static constexpr int ROWS = 9;

    DialogScreen();

    // The conversation shown; built afresh from gameState.dialog by every display.
    std::shared_ptr<model::dialog::Dialog> dialog;
    double portraitWidth = 230;
    // The row backgrounds, 1 to ROWS from the top; a row shows while an option occupies it.
    util::ArrayList<std::shared_ptr<engine::Prop>> optionRows;
    // Each listed option's line under its name, and its pressed copy under name + "Pressed".
    std::map<std::string, std::shared_ptr<engine::TextBox>> optionProps;

    void display() override;
    void destroy() override;
    // Makes `next` the dialog shown; the one shown before ends (a wait on it goes on to `next`).
    void show(std::shared_ptr<model::dialog::Dialog> next);
    // Lists the dialog's options into the rows and builds a new optionsButtonList.
    void drawOptions();

    // The screen's one layer while it is displayed, else null.
    std::shared_ptr<engine::Layer> layer() const;

protected:
    // A release on an option row (dialogSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    void showPortrait();
    void addRules(engine::Layer& layer);
};

namespace dialogScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
DialogScreen* entry();

}  // namespace dialogScreen
