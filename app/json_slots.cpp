// The JSON documents the application holds for the editors.
#include "app/application.h"

#include <json/value.h>

namespace {

using slot_array = decltype(ProbingApplication::json_slots);
// The array ends exactly at edited_toolpath_move_slot, so each slot up to that one indexes inside
// it; an array of another length stops the build.
static_assert(std::tuple_size_v<slot_array> == ProbingApplication::edited_toolpath_move_slot + 1);

// A deep copy, or a null JSON value for an empty slot. Changes to the copy reach the slot only
// through a setter.
Json::Value slot_copy(const slot_array& slots, ProbingApplication::json_slot slot)
{
    const auto& held = slots[slot];
    return held ? *held : Json::Value();
}

// Shares the held document without copying it. An empty slot gives a null pointer here, not a null
// JSON value, so callers must test it before use.
std::shared_ptr<const Json::Value> slot_shared(const slot_array& slots, ProbingApplication::json_slot slot)
{
    return slots[slot];
}

// Hands the document over, by move when the slot is its sole owner. The slot is then empty, but it
// stays filled when the document is shared, so callers cannot count on either state afterwards.
Json::Value slot_taken(slot_array& slots, ProbingApplication::json_slot slot)
{
    std::shared_ptr<Json::Value>& held = slots[slot];
    if (!held)
        return Json::Value();
    // With one outside holder the count is 2: moving would empty the document under that reader,
    // so a copy goes out instead.
    if (held.use_count() > 1)
        return *held;
    Json::Value document = std::move(*held);
    // Without the reset the slot would hold a moved-from value and no longer count as empty.
    held.reset();
    return document;
}

// A new document each time: what a caller holds from the slot stays as it was.
void replace_slot(slot_array& slots, ProbingApplication::json_slot slot, const Json::Value& document)
{
    slots[slot] = std::make_shared<Json::Value>(document);
}

// Moves the caller's tree in instead of copying it, yet still into a new object, so earlier
// holders keep the old document.
void replace_slot(slot_array& slots, ProbingApplication::json_slot slot, Json::Value&& document)
{
    slots[slot] = std::make_shared<Json::Value>(std::move(document));
}

}  // namespace

Json::Value ProbingApplication::builder_definition() const { return slot_copy(json_slots, builder_definition_slot); }

void ProbingApplication::set_builder_definition(const Json::Value& definition)
{
    replace_slot(json_slots, builder_definition_slot, definition);
}

Json::Value ProbingApplication::edited_cycle() const { return slot_copy(json_slots, edited_cycle_slot); }

std::shared_ptr<const Json::Value> ProbingApplication::shared_edited_cycle() const
{
    return slot_shared(json_slots, edited_cycle_slot);
}

// Pairs with the moving set_edited_cycle: take, change, set back, without a deep copy when nobody
// else holds the document. Between the two calls edited_cycle may answer a null value.
Json::Value ProbingApplication::take_edited_cycle() { return slot_taken(json_slots, edited_cycle_slot); }

void ProbingApplication::set_edited_cycle(const Json::Value& cycle)
{
    replace_slot(json_slots, edited_cycle_slot, cycle);
}

void ProbingApplication::set_edited_cycle(Json::Value&& cycle)
{
    // A named rvalue reference is an lvalue, so without std::move the copying overload would be
    // chosen.
    replace_slot(json_slots, edited_cycle_slot, std::move(cycle));
}

Json::Value ProbingApplication::edited_parameters() const { return slot_copy(json_slots, edited_parameters_slot); }

void ProbingApplication::set_edited_parameters(const Json::Value& parameters)
{
    replace_slot(json_slots, edited_parameters_slot, parameters);
}

Json::Value ProbingApplication::edited_moves() const { return slot_copy(json_slots, edited_moves_slot); }

void ProbingApplication::set_edited_moves(const Json::Value& moves)
{
    replace_slot(json_slots, edited_moves_slot, moves);
}

Json::Value ProbingApplication::edited_entries() const { return slot_copy(json_slots, edited_entries_slot); }

void ProbingApplication::set_edited_entries(const Json::Value& entries)
{
    replace_slot(json_slots, edited_entries_slot, entries);
}

Json::Value ProbingApplication::edited_item() const { return slot_copy(json_slots, edited_item_slot); }

void ProbingApplication::set_edited_item(const Json::Value& item) { replace_slot(json_slots, edited_item_slot, item); }

Json::Value ProbingApplication::edited_actions() const { return slot_copy(json_slots, edited_actions_slot); }

void ProbingApplication::set_edited_actions(const Json::Value& actions)
{
    replace_slot(json_slots, edited_actions_slot, actions);
}

Json::Value ProbingApplication::geometry_to_parameter_links() const { return slot_copy(json_slots, geometry_to_parameter_links_slot); }

// Sets this direction only; the parameter_to_geometry links lie in their own slot and are not
// derived from these.
void ProbingApplication::set_geometry_to_parameter_links(const Json::Value& links)
{
    replace_slot(json_slots, geometry_to_parameter_links_slot, links);
}

Json::Value ProbingApplication::parameter_to_geometry_links() const { return slot_copy(json_slots, parameter_to_geometry_links_slot); }

void ProbingApplication::set_parameter_to_geometry_links(const Json::Value& links)
{
    replace_slot(json_slots, parameter_to_geometry_links_slot, links);
}

Json::Value ProbingApplication::geometry_selection() const { return slot_copy(json_slots, geometry_selection_slot); }

void ProbingApplication::set_geometry_selection(const Json::Value& selection)
{
    replace_slot(json_slots, geometry_selection_slot, selection);
}

Json::Value ProbingApplication::selection_rules() const { return slot_copy(json_slots, selection_rules_slot); }

void ProbingApplication::set_selection_rules(const Json::Value& rules)
{
    replace_slot(json_slots, selection_rules_slot, rules);
}

Json::Value ProbingApplication::toolpath_moves() const { return slot_copy(json_slots, toolpath_moves_slot); }

// While a caller keeps this pointer, take_toolpath_moves copies rather than moves, so it is best
// released before taking.
std::shared_ptr<const Json::Value> ProbingApplication::shared_toolpath_moves() const
{
    return slot_shared(json_slots, toolpath_moves_slot);
}

Json::Value ProbingApplication::take_toolpath_moves() { return slot_taken(json_slots, toolpath_moves_slot); }

void ProbingApplication::set_toolpath_moves(const Json::Value& moves)
{
    replace_slot(json_slots, toolpath_moves_slot, moves);
}

void ProbingApplication::set_toolpath_moves(Json::Value&& moves)
{
    replace_slot(json_slots, toolpath_moves_slot, std::move(moves));
}

Json::Value ProbingApplication::edited_toolpath_move() const { return slot_copy(json_slots, edited_toolpath_move_slot); }

// Leaves the toolpath_moves slot untouched: a changed move enters that list only when the caller
// writes it there.
void ProbingApplication::set_edited_toolpath_move(const Json::Value& move)
{
    replace_slot(json_slots, edited_toolpath_move_slot, move);
}
