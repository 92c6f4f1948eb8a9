/*
 * Builds a one-frame prop whose script deck paints the rectangle; the drawing function holds its
 * own copies of the bar and colour, so the caller's need not outlive the call.
 */
#include "drawnBar.h"

#include "engine/Prop.h"
#include "engine/ScriptDeck.h"

std::shared_ptr<engine::Prop> drawnBar(double x, double y, const engine::Rect& bar,
                                       const engine::Color& color) {
    auto deck = std::make_shared<engine::ScriptDeck>(
        [bar, color](engine::Pen& pen, int) {
            pen.setColor(color.r, color.g, color.b, color.a);
            pen.fillRect(bar.xMin, bar.yMin, bar.xMax, bar.yMax);
        },
        bar);
    auto prop = std::make_shared<engine::Prop>(deck, 1);
    prop->setLoc(x, y);
    return prop;
}
