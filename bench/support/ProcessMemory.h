#pragma once
// What this process holds in memory, from /proc/self: resident, proportional (shared pages
// divided among the processes that map them) and private, and the resident peak. Private is
// what the process wrote itself (its dirty private pages: textures, heap, stacks); a library's
// clean pages count as private only while no other process maps that library, so they are
// left out of it.
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>

namespace bench {

struct Memory {
    long residentKb = 0;
    long proportionalKb = 0;
    long privateKb = 0;

    void takeMax(const Memory& other) {
        residentKb = std::max(residentKb, other.residentKb);
        proportionalKb = std::max(proportionalKb, other.proportionalKb);
        privateKb = std::max(privateKb, other.privateKb);
    }
};

inline Memory memoryNow() {
    Memory memory;
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    const auto value = [&line](std::string_view field) { return std::stol(line.substr(field.size())); };
    while (std::getline(rollup, line)) {
        if (line.starts_with("Rss:")) memory.residentKb = value("Rss:");
        if (line.starts_with("Pss:")) memory.proportionalKb = value("Pss:");
        if (line.starts_with("Private_Dirty:")) memory.privateKb = value("Private_Dirty:");
    }
    return memory;
}

// The resident peak since the start, or since the last resetResidentPeak.
inline long residentPeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}
inline void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
