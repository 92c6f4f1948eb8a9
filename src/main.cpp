// The game's executable: the start-up, then the engine's frame loop until the window closes.
#include <cstdio>
#include <stdexcept>

#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/Process.h"
#include "varnholt.h"

int main() {
    try {
        varnholt::startDecodingSplash();
        engine::App app;
        varnholt::startUp();
        app.run();
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "varnholt: %s\n", error.what());
        engine::endProcess(1);
    } catch (const engine::PlatformError& error) {
        std::fprintf(stderr, "varnholt: %s\n", error.what());
        engine::endProcess(1);
    } catch (const std::logic_error& error) {  // a content fault found at start-up
        std::fprintf(stderr, "varnholt: %s\n", error.what());
        engine::endProcess(1);
    }
    // Ends without running the destructors of the game's globals, which hold fonts and
    // textures of the platform that is gone by then.
    engine::endProcess(0);
}
