// assetgen <asset root>: writes every asset file of the game below the given folder.
#include "AssetGen.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <asset root>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root);
    try {
        const bool ok = assetgen::generateAtlases(root) && assetgen::generateAudio(root) &&
                        assetgen::installFont(root);
        return ok ? 0 : 1;
    } catch (const std::exception& fault) {  // the tables disagree: an atlas, frame or painter
        std::fprintf(stderr, "assetgen: %s\n", fault.what());
        return 1;
    }
}
