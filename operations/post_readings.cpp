/*
 * Memoizes stored texts in one table shared by the whole program: the key is the text's bytes, the
 * entry the cycles and mill-turn values read from it. Cycles go in and come out as exact copies,
 * so a caller may change its own without altering the entry. An entry answers only while keeping
 * is on and the application's controller is the same object it was read under; otherwise the
 * caller reads the text itself.
 */
#include "operations/post_readings.h"

#include "app/application.h"
#include "probing/probe_cycle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace probing {

namespace {

// One stored text as its first reading in the post left it, untouched since.
struct kept_reading {
    cnc_definition_ref controller;
    cycle_map cycles;
    mill_turn_values values;
};

// Looked up by a view of the stored bytes, without copying them.
struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct post_readings {
    bool keeping = false;
    // find takes a string_view only because both the hash and the comparison are transparent.
    std::unordered_map<std::string, kept_reading, text_hash, std::equal_to<>> by_text;
};

post_readings& readings()
{
    static post_readings kept;
    return kept;
}

cnc_definition_ptr current_controller()
{
    const ProbingApplication* app = probing_app();
    return app ? app->controller : nullptr;
}

// Exact copies of every cycle; false when one has none.
bool copied(const cycle_map& from, cycle_map& to)
{
    // Gathered aside, so that a cycle that is null or has no copy leaves `to` as it was.
    cycle_map copies;
    for (const auto& [cut, cycle] : from) {
        std::shared_ptr<probe_cycle> copy = cycle ? cycle->exact_copy() : nullptr;
        if (!copy)
            return false;
        copies.emplace(cut, std::move(copy));
    }
    to = std::move(copies);
    return true;
}

}  // namespace

void keep_post_readings()
{
    readings().by_text.clear();
    readings().keeping = true;
}

void forget_post_readings()
{
    readings().by_text.clear();
    readings().keeping = false;
}

bool copy_post_reading(const std::vector<char>& text, cycle_map& cycles, mill_turn_values& values)
{
    post_readings& kept = readings();
    if (!kept.keeping)
        return false;
    const auto found = kept.by_text.find(std::string_view(text.data(), text.size()));
    const cnc_definition_ptr controller = current_controller();
    // Without the test for no controller, an entry whose controller is gone would match, since its
    // lock gives null too.
    if (found == kept.by_text.end() || !controller || found->second.controller.lock() != controller)
        return false;
    if (!copied(found->second.cycles, cycles))
        return false;
    // Set only after the cycles are copied: on false both outputs keep what they held.
    values = found->second.values;
    return true;
}

void keep_post_reading(const std::vector<char>& text, const cycle_map& cycles, const mill_turn_values& values)
{
    post_readings& kept = readings();
    const cnc_definition_ptr controller = current_controller();
    if (!kept.keeping || !controller)
        return;
    kept_reading reading{controller, {}, values};
    if (copied(cycles, reading.cycles))
        kept.by_text.insert_or_assign(std::string(text.begin(), text.end()), std::move(reading));
}

}  // namespace probing
