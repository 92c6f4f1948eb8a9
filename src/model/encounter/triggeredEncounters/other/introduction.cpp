/*
 * Runs the opening of a new game as a chain of coroutines. The main script plays the intro cut
 * scene, holds Oleg's first dialog and then finishes to the star map, while two small scripts
 * carry the player from that dialog to the second one, with or without the navigation tutorial.
 * They are joined only by registered names.
 */
#include "model/encounter/triggeredEncounters/other/introduction.h"

#include "frontController.h"
#include "model/cutScenes.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"
#include "screens.h"
#include "textureUtil.h"

namespace model::encounter {

namespace {

// The layer of the screen on view, faded before the intro's first scene: the start screen's or
// character creation's, the two screens that start a new game (each keeps its one layer as
// "layer"). Null on any other screen: the intro then begins without a fade.
std::shared_ptr<engine::Layer> newGameScreenLayer() {
    const Screen* screen = screens::find(frontController::currentScreen);
    if (!screen) return nullptr;
    // A screen without this key also gives null. The lookup uses find because a map's operator[],
    // which may insert, does not compile on a const screen.
    const auto found = screen->layers.find("layer");
    return found == screen->layers.end() ? nullptr : found->second;
}

// Each wait holds back the next step: Oleg's music starts after the last scene, and the star map
// comes only when the talk is over.
engine::Task<> introduction() {
    music("intro");
    co_await runCutScene(newGameScreenLayer(), "introCutScene");
    music("oleg");
    // Either answer to Oleg's offer starts olegIntro2 in place of olegIntro; this wait ends with
    // olegIntro2.
    co_await runDialog("olegIntro");
    finish(frontController::STAR_MAP_SCREEN);
}

// Shows the tutorial over the dialog's layer and then goes on to olegIntro2. It does not call
// finish, as introduction is still waiting and makes that call itself.
engine::Task<> showHowToNavigateCutSceneForIntro() {
    co_await runCutScene(dialogLayer(), "howToNavigate");
    co_await runDialog("olegIntro2");
}

engine::Task<> skipToOlegIntro2() { co_await runDialog("olegIntro2"); }

// Five scenes with 19 captions. The last one sends the player to Oleg on the bridge, which leads
// into olegIntro. Unlike the tutorials, this cut scene sets fadeBetweenScenes.
cutScenes::CutSceneDefinition introCutScene() {
    return {
        .id = "introCutScene",
        .imageSet = textureUtil::INTRO,
        .scenes = {
            {.image = "introScene1.png",
             .captions = {"Two hundred years ago, the colony ship Artemis fled a dying Earth.",
                          "A jump gone wrong scattered her fleet among unknown stars.",
                          "Alone, the Artemis flew on for years, searching for a world to live on."}},
            {.image = "introScene2.png",
             .captions = {"Generations after she came down on a quiet moon, the Ants found her.",
                          "Their hives came out of the dark, more than anyone could count.",
                          "The colony fell in a single night, and its survivors were put to work.",
                          "Children were born under the hive who never knew freedom."}},
            {.image = "introScene3.png",
             .captions = {"But people remember. In tunnels and cellars, a resistance grew.",
                          "It struck, and hid, and struck again, for forty bitter years.",
                          "Last winter, without a word, the hive rose into the sky and left."}},
            {.image = "introScene4.png",
             .captions = {"Artemis is free, but broken: fields burned, machines stripped bare.",
                          "The Proctor, leader of the colony, knows we cannot survive alone.",
                          "In a buried hangar, the resistance found the old captain's yacht.",
                          "Patched and barely spaceworthy, she is the only ship we have.",
                          "And the colony has given her to you."}},
            {.image = "introScene5.png",
             .captions = {"Somewhere out there, other ships of the fleet may have survived.",
                          "Find them. Find help. Find whatever will keep Artemis alive.",
                          "Your pilot, Oleg, is waiting for you on the bridge.",
                          "Good luck, Captain."}},
        },
        .fadeBetweenScenes = true};
}

}  // namespace

// The script names are strings that other code starts them by, so they must stay as they are. The
// cut scene's id likewise has to match the one introduction passes to runCutScene.
void registerIntroduction() {
    registerScript("introduction", introduction);
    registerScript("showHowToNavigateCutSceneForIntro", showHowToNavigateCutSceneForIntro);
    registerScript("skipToOlegIntro2", skipToOlegIntro2);
    cutScenes::registerDefinition(introCutScene());
}

}  // namespace model::encounter
