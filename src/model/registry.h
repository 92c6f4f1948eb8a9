#pragma once
// A story registry: entries (dialog constructors, encounters, cut scenes) keyed by string id,
// filled by explicit registration calls at start-up. An unknown id is logged, never a crash.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace model {

template <class Entry>
class Registry {
public:
    // `kind` names the registry in log lines ("dialog", "encounter", "cut scene").
    explicit Registry(std::string kind) : kind_(std::move(kind)) {}

    // Registers `entry` under `id`. Ids are unique: a second entry under the same id is a
    // fault of the registering module; it is logged and the first entry stays.
    void add(std::string id, Entry entry) {
        if (entries_.contains(id)) {
            engine::logError(kind_ + " registered twice: " + id);
            return;
        }
        entries_.emplace(std::move(id), std::move(entry));
    }

    // Takes an entry out again (tests that register entries of their own).
    void remove(std::string_view id) {
        if (const auto found = entries_.find(id); found != entries_.end()) entries_.erase(found);
    }

    bool contains(std::string_view id) const { return entries_.find(id) != entries_.end(); }

    // The entry under `id`, or nullptr after logging the id.
    const Entry* find(std::string_view id) const {
        const auto found = entries_.find(id);
        if (found != entries_.end()) return &found->second;
        engine::logError("unknown " + kind_ + " id: " + std::string(id));
        return nullptr;
    }

    // Every registered id, in alphabetical order.
    std::vector<std::string> ids() const {
        std::vector<std::string> all;
        for (const auto& entry : entries_) all.push_back(entry.first);
        return all;
    }

private:
    std::string kind_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace model
