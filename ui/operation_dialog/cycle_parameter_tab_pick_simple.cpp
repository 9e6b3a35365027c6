// The picks that queue what the user clicks: points, a point set, points or a line, lines,
// arc sets and single arcs.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/geometry/point.h"
#include "ui/operation_dialog/pick_loop.h"

#include <torvane/event.h>
#include <torvane/records.h>

#include <memory>

namespace {

using probing::cam::CamEntityRef;
using pick_loop::outcome;

// Queues references of one kind and commits them once `count` have come.
pick_loop::handler collect(CycleParameterTabDialog& page, int measure_type, std::int32_t kind,
                                  std::size_t count)
{
    // The handler runs after collect has returned, so the parameters are copied into it; the page
    // is held by reference and has to outlive the pick.
    return [&page, measure_type, kind, count](TvEvent& event, pick_loop::queue& picks) {
        const CamEntityRef ref = pick_loop::read_pick(event);
        // An entity of another kind is passed over and leaves those already queued in place.
        if (ref.kind != kind)
            return outcome::ignored;
        picks.push_back(ref);
        if (picks.size() < count)
            return outcome::taken;
        // The commit empties the queue, so the count for the next set starts at zero again.
        page.CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    };
}

}  // namespace

// Commits each point on its own, except for top geometry, where the first point ends the pick.
bool CycleParameterTabDialog::PickPoints(int measure_type, bool top_geometry)
{
    pick_loop::wait shape{pick_loop::prompt(L"SelectPoints"), pick_loop::mask_points, 1};
    // Of the types that PickGeometry sends here, 1, 2 and 3, only type 1 gets false.
    const bool ends_in_mill_turn = measure_type == 2 || measure_type == 3;
    return pick_loop::run(*this, shape, ends_in_mill_turn, [&](TvEvent& event, PickedEntityQueue& picks) {
        const CamEntityRef ref = pick_loop::read_pick(event);
        if (ref.kind != probing::cam::kind_point)
            return outcome::ignored;
        if (top_geometry) {
            // Without an operation the point is dropped, but the pick still ends.
            if (operation != nullptr)
                operation->set_top_geometry(std::make_shared<probing::geometry::point>(ref));
            // Called by hand because this path returns finished; handlers that return committed
            // leave it out.
            pick_loop::after_commit(*this);
            return outcome::finished;
        }
        picks.push_back(ref);
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}

// Either one line or two points complete a pick.
bool CycleParameterTabDialog::PickPointsOrLine(int measure_type)
{
    pick_loop::wait shape{
        probing::translate(L"SelectPoints") + L" | " + probing::translate(L"SelectLines") + L" - Esc",
        pick_loop::mask_points_entities, 3};
    return pick_loop::run(*this, shape, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        const CamEntityRef ref = pick_loop::read_pick(event);
        if (ref.kind == probing::cam::kind_line) {
            // A line is enough by itself, so a point that was waiting is thrown away: a point
            // followed by a line commits the line alone.
            picks.clear();
            picks.push_back(ref);
        } else if (ref.kind == probing::cam::kind_point) {
            picks.push_back(ref);
            if (picks.size() < 2)
                return outcome::taken;
        } else {
            return outcome::ignored;
        }
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}

// PickGeometry asks for 2 or 4 lines. The count has to be positive, since the cast would turn a
// negative one into a huge number that the queue never reaches.
bool CycleParameterTabDialog::PickLines(int measure_type, int count)
{
    pick_loop::wait shape{pick_loop::prompt(L"SelectLines"), pick_loop::mask_entities, 3};
    return pick_loop::run(*this, shape, true,
                          collect(*this, measure_type, probing::cam::kind_line, static_cast<std::size_t>(count)));
}

// Used for sets of three and four points; the order of the clicks is the order in the queue.
bool CycleParameterTabDialog::PickPointSet(int measure_type, int count, const std::wstring& prompt_key)
{
    pick_loop::wait shape{pick_loop::prompt(prompt_key.c_str()), pick_loop::mask_points, 1};
    return pick_loop::run(*this, shape, true,
                          collect(*this, measure_type, probing::cam::kind_point, static_cast<std::size_t>(count)));
}

bool CycleParameterTabDialog::PickArcSet(int measure_type, int count)
{
    pick_loop::wait shape{pick_loop::prompt(L"SelectArcs"), pick_loop::mask_entities, 4};
    // The flag is false for sets of three arcs and true for the sets of two and four.
    return pick_loop::run(*this, shape, count != 3,
                          collect(*this, measure_type, probing::cam::kind_arc, static_cast<std::size_t>(count)));
}

// Takes single arcs and whole window selections. All arcs of one window go into the queue first
// and are committed together.
bool CycleParameterTabDialog::PickArcs(int measure_type)
{
    pick_loop::wait shape{pick_loop::prompt(L"SelectArcs"), pick_loop::mask_arcs, 4};
    return pick_loop::run(*this, shape, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        if (event.type == event_window_selection) {
            const probing::cam::EntityLookupScope lookups;
            // The entity type is tested before a reference is made, so a window with mixed content
            // yields its arcs and skips the rest.
            for (const DB_LIST_ENT* entry : event.entries)
                if (entry != nullptr && entry->e.h.type == host::entity_arc)
                    if (const CamEntityRef ref(entry->e.h.id, -1); ref.kind == probing::cam::kind_arc)
                        picks.push_back(ref);
        } else if (const CamEntityRef ref = pick_loop::read_pick(event); ref.kind == probing::cam::kind_arc) {
            picks.push_back(ref);
        }
        // Each successful event ends in a commit that empties the queue, so an entry found here
        // comes from the current event. A window without arcs is ignored.
        if (picks.empty())
            return outcome::ignored;
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}
