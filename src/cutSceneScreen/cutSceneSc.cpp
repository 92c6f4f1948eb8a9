// The cut-scene screen's input: releases anywhere, no hit areas. The pointer position is stored
// by the default pointerCallback and not used.
#include "cutSceneScreen/cutSceneScreen.h"

#include "engine/TextBox.h"

void CutSceneScreen::clickCallback(bool down) {
    if (down) return;
    if (captionIndex < captions.length()) {
        ++captionIndex;
        if (const auto caption = prop<engine::TextBox>("captionProp"))
            caption->setString(captions[captionIndex]);
        return;
    }
    sceneComplete.set();
}
