// scriptrefs <source folder> <output file>: writes the ids every story script's steps name, read
// from the game's sources (the engine's aside), as a C++ table. The file is rewritten only when
// it changes, so an edit that names no other id rebuilds nothing.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptScan.h"

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scriptrefs <source folder> <output file>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path relative = entry.path().lexically_relative(root);
        if (entry.path().extension() == ".cpp" && *relative.begin() != "engine")
            sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    std::vector<scriptrefs::NamedId> ids;
    for (const std::filesystem::path& source : sources) {
        const std::vector<scriptrefs::NamedId> named =
            scriptrefs::namedIds(readAll(source), source.filename().string());
        ids.insert(ids.end(), named.begin(), named.end());
    }
    const std::string written = scriptrefs::referencesSource(ids);
    const std::filesystem::path output = argv[2];
    if (std::filesystem::exists(output) && readAll(output) == written) return 0;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << written;
    return out.good() ? 0 : 1;
}
