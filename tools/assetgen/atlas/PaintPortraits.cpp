// Head-and-shoulders portraits of the crew and the characters met on the way.
#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

void paintPortraits(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, art::kPanel);
    cairo_paint(cr);
    draw::text(cr, c.name, c.width / 2.0, c.height / 2.0, 24, hex(0xffffff));
}

}  // namespace assetgen
