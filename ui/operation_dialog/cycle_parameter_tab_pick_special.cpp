// The picks that do more than queue clicks: pitch circles, chains and the items of a custom
// cycle's geometry.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/translator.h"
#include "cam/picking.h"
#include "operations/probing_operation.h"
#include "probing/geometry/custom_geometry.h"
#include "ui/operation_dialog/pick_loop.h"

#include <torvane/chains.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>

#include <string>

namespace {

using probing::cam::CamEntityRef;
using pick_loop::outcome;

// The wait of a custom geometry item by its type name; false for a type without one.
bool item_wait(const std::string& type, std::size_t number, std::size_t count, pick_loop::wait& wait,
               std::int32_t& kind)
{
    const wchar_t* key = nullptr;
    // The leading dash belongs to the translation key, so the text has to match the translator's
    // entry with it.
    if (type == "point_geometry") {
        key = L" - Select Point";
        wait.mask = pick_loop::mask_points;
        wait.filter = 1;
        kind = probing::cam::kind_point;
    } else if (type == "line_geometry") {
        key = L" - Select Line";
        wait.mask = pick_loop::mask_entities;
        wait.filter = 2;
        kind = probing::cam::kind_line;
    } else if (type == "circle_geometry") {
        key = L" - Select Circle";
        wait.mask = pick_loop::mask_entities;
        wait.filter = 4;
        kind = probing::cam::kind_arc;
    } else {
        // Returns before anything is written, so wait and kind keep the values of the previous
        // item.
        return false;
    }
    // If the translator gives the keys back unchanged, the second of three items, a line, reads
    // "Custom Selection [ 2 - 3 ] - Select Line - Esc".
    wait.prompt = probing::translate(L"Custom Selection") + L" [ " + std::to_wstring(number) + L" - " +
                  std::to_wstring(count) + L" ]" + probing::translate(key) + L" - Esc";
    return true;
}

}  // namespace

// Accepts a centre point and one arc in either order, or two arcs. The handler changes the state
// and the mask between clicks, so both lambdas capture by reference.
bool CycleParameterTabDialog::PickPcd(int measure_type)
{
    bool centre = false;  // a centre point waits in the queue
    int arcs = 0;         // arcs taken while no centre waits
    pick_loop::wait wait{pick_loop::prompt(L"SelectPCD"), pick_loop::mask_points_entities, 4};
    const auto commit = [&](PickedEntityQueue& picks) {
        CommitPickedEntities(picks, measure_type, -1);
        // The state has to follow the queue, which the commit has just emptied; a centre left set
        // would let the next single arc commit alone.
        centre = false;
        arcs = 0;
        wait.mask = pick_loop::mask_points_entities;
        return outcome::committed;
    };
    return pick_loop::run(
        *this, wait, false,
        [&](TvEvent& event, PickedEntityQueue& picks) {
            const CamEntityRef ref = pick_loop::read_pick(event);
            if (ref.kind == probing::cam::kind_point && !centre) {
                picks.push_back(ref);
                centre = true;
                // One centre is enough, so points are taken out of the mask until the commit puts
                // them back.
                wait.mask = pick_loop::mask_entities;
                return arcs > 0 ? commit(picks) : outcome::taken;
            }
            if (ref.kind != probing::cam::kind_arc)
                return outcome::ignored;
            picks.push_back(ref);
            // With a centre waiting, the first arc commits. Without one, the first arc raises the
            // count to 1 and is taken, and the second raises it to 2 and commits.
            if (centre || ++arcs == 2)
                return commit(picks);
            return outcome::taken;
        },
        [&](PickedEntityQueue& picks) {
            // A lone centre or a lone arc is not committed.
            if (picks.size() > 1)
                CommitPickedEntities(picks, measure_type, -1);
        });
}

// Does not go through pick_loop::run, so it sets and clears pick_in_progress itself. It returns
// true even if nothing was chained.
bool CycleParameterTabDialog::PickChain(int measure_type, bool set_direction)
{
    if (pick_in_progress)
        return true;
    pick_in_progress = true;
    CHAIN* chain = nullptr;
    int count = 0;
    if (chain_it(L"", &chain, &count) != 0) {
        message_box_ok(probing::translate(L"No selection"), probing::translate(L"Selection error"), 3, nullptr);
    } else {
        CHAIN_ENT* curve = first_chain_curve(chain);
        if (set_direction)
            ChainDIRECTION(chain, 0);
        PickedEntityQueue picks;
        {
            // The inner block ends this scope before the commit, which opens its own.
            const probing::cam::EntityLookupScope lookups;
            for (; curve != nullptr; curve = next_chain_curve(curve))
                picks.emplace_back(curve->id, -1);
        }
        if (!picks.empty())
            CommitPickedEntities(picks, measure_type, -1);
    }
    // Reached with and without a chain. The curves are walked before their memory is released, and
    // the queue holds references made from their ids.
    free_chain_mem();
    clearprompt();
    probing::cam::UnselectAllEntities();
    HighlightCurrentGeometry();
    pick_in_progress = false;
    return true;
}

// Asks for one entity per selection rule, in the order of the rules, and commits them together
// after the last one.
bool CycleParameterTabDialog::PickCustomGeometry(int measure_type)
{
    if (pick_in_progress)
        return true;
    const auto cycle = operation != nullptr ? operation->current_cycle() : nullptr;
    const auto custom = cycle != nullptr ? probing::geometry::as_custom_geometry(cycle->geometry()) : nullptr;
    if (custom == nullptr) {
        probing::cam::UnselectAllEntities();
        clearprompt();
        HighlightCurrentGeometry();
        return true;
    }
    // A copy, so the number and order of the items stay fixed during the pick even if the cycle's
    // geometry is replaced.
    const std::vector<probing::geometry::selection_rule> items = custom->selection;
    if (items.empty())
        return true;
    std::size_t current = 0;
    std::int32_t kind = probing::cam::kind_invalid;
    pick_loop::wait wait{{}, 0, 0};
    if (!item_wait(items[0].geometry_type, 1, items.size(), wait, kind))
        return true;
    return pick_loop::run(*this, wait, false, [&](TvEvent& event, PickedEntityQueue& picks) {
        // A point item needs a clicked position; line and circle items accept any event that
        // yields the right kind.
        if (kind == probing::cam::kind_point && event.type != event_position)
            return outcome::ignored;
        const CamEntityRef ref = pick_loop::read_pick(event);
        if (ref.kind != kind)
            return outcome::ignored;
        picks.push_back(ref);
        // Sets up the wait for the next rule. With three rules the first two picks return taken
        // and the third commits; a rule of an unknown type ends the pick without a commit.
        if (++current < items.size())
            return item_wait(items[current].geometry_type, current + 1, items.size(), wait, kind) ? outcome::taken
                                                                                                   : outcome::finished;
        CommitPickedEntities(picks, measure_type, -1);
        pick_loop::after_commit(*this);
        return outcome::finished;
    });
}
