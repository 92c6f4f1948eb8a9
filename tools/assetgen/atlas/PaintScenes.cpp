// Splash cards and the pictures of the intro, tutorial and ending cut scenes.
#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

void paintScenes(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, art::kPanelDark);
    cairo_paint(cr);
    draw::text(cr, c.name, c.width / 2.0, c.height / 2.0, 32, hex(0xffffff));
}

}  // namespace assetgen
