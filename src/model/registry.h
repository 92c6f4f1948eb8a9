#pragma once
// A registry: entries (functions) under string ids, filled by explicit registration calls at
// start-up. Registering an id twice is an error; a lookup of an id that nothing registered logs
// the id and finds nothing.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace model {

template <class Entry>
class Registry {
public:
    // `kind` names the registry in log lines ("encounter", "dialog", "cut scene").
    explicit Registry(std::string kind) : kind_(std::move(kind)) {}

    // Registers `entry` under `id`; throws std::logic_error when `id` is registered already.
    void add(std::string id, Entry entry) {
        if (contains(id)) throw std::logic_error(kind_ + " " + id + " is registered twice");
        entries_.emplace(std::move(id), std::move(entry));
    }
    // Puts `entry` under `id` whether or not one is there (tests standing in for an entry).
    void replace(std::string id, Entry entry) { entries_[std::move(id)] = std::move(entry); }

    // The entry under `id`, or null after logging the id.
    const Entry* find(std::string_view id) const {
        const auto found = entries_.find(id);
        if (found != entries_.end()) return &found->second;
        engine::logError("no " + kind_ + " is registered as " + std::string(id));
        return nullptr;
    }
    bool contains(std::string_view id) const { return entries_.find(id) != entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    const std::string& kind() const { return kind_; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::string kind_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace model
