// The picks on a lathe profile: points projected onto the profile, point pairs either side of
// it, arc pairs and circles turned from a click.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "cam/entity_readers.h"
#include "cam/entity_storage.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/pick_loop.h"

#include <torvane/event.h>
#include <torvane/main_attributes.h>

#include <cmath>
#include <optional>

namespace {

using probing::cam::CamEntityRef;
using pick_loop::outcome;

// The current cycle's category orientation and axis variant.
struct profile_shape {
    bool vertical = true;  // also without an operation
    int axis_variant = 2;
};

// Without an operation or a current cycle the defaults apply, vertical with variant 2, so the
// callers need no null check.
profile_shape shape_of(const std::shared_ptr<probing::operation>& operation)
{
    const auto cycle = operation != nullptr ? operation->current_cycle() : nullptr;
    if (cycle == nullptr)
        return {};
    return {cycle->category.orientation != 0, cycle->cycle_variant};
}

// Stores a point and queues it; false when it could not be stored.
bool queue_point(pick_loop::queue& picks, double x, double y, double z)
{
    // The point is stored as a real entity first, because the queue holds references and not
    // coordinates.
    const CamEntityRef ref = pick_loop::store_point(x, y, z);
    if (ref.kind != probing::cam::kind_point)
        return false;
    picks.push_back(ref);
    return true;
}

}  // namespace

// Commits on each accepted click. The clicked y becomes the stored z when on_profile holds: a
// click at (10, 25) is stored as (10, 0, 25), otherwise as (10, 25, 0).
bool CycleParameterTabDialog::PickProfilePoints(int measure_type)
{
    const profile_shape shape = shape_of(operation);
    // False only for a cycle that is not vertical and has variant 0 or 1.
    const bool on_profile = shape.vertical || (shape.axis_variant != 0 && shape.axis_variant != 1);
    pick_loop::wait wait{pick_loop::prompt(L"SelectPoints"), pick_loop::mask_points, 1};
    return pick_loop::run(*this, wait, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        if (event.type != event_position)
            return outcome::ignored;
        const P3D& at = event.position;
        if (!(on_profile ? queue_point(picks, at.x, 0, at.y) : queue_point(picks, at.x, at.y, 0)))
            return outcome::ignored;
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}

// Builds four points from the clicks, in pairs 0.5 to either side of the profile. A vertical cycle
// gets two points from a click and so needs two clicks; the others get four at once by mirroring
// y, and commit on the first click.
bool CycleParameterTabDialog::PickProfilePointPairs(int measure_type)
{
    const profile_shape shape = shape_of(operation);
    std::optional<double> depth;  // the absolute y of the run's first pick
    pick_loop::wait wait{pick_loop::prompt(L"Select 2 Points"), pick_loop::mask_points, 1};
    return pick_loop::run(*this, wait, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        if (event.type != event_position || pick_loop::read_pick(event).kind != probing::cam::kind_point)
            return outcome::ignored;
        const double x = event.position.x, y = event.position.y;
        // Kept for the whole run, so both pairs lie at one depth. Clicks at (10, -20) and (40, 22)
        // give x 10 and x 40, both with z 20; the second y is not used.
        if (!depth)
            depth = std::abs(y);
        if (shape.vertical) {
            queue_point(picks, x, 0.5, *depth);
            queue_point(picks, x, -0.5, *depth);
        } else if (shape.axis_variant != 2) {
            // For a click at (10, 20) the four points are (10, 20, 0.5), (10, 20, -0.5), (10, -20,
            // 0.5) and (10, -20, -0.5).
            queue_point(picks, x, y, 0.5);
            queue_point(picks, x, y, -0.5);
            queue_point(picks, x, -y, 0.5);
            queue_point(picks, x, -y, -0.5);
        } else {
            // Variant 2 swaps the roles of y and z: the same click gives y of -0.5 and 0.5, with z
            // at 20 and then at -20.
            queue_point(picks, x, -0.5, y);
            queue_point(picks, x, 0.5, y);
            queue_point(picks, x, -0.5, -y);
            queue_point(picks, x, 0.5, -y);
        }
        if (picks.size() < 4)
            return outcome::taken;
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}

// Each arc adds two points at the x of its centre, so the second arc completes the four that are
// committed.
bool CycleParameterTabDialog::PickProfileArcPairs(int measure_type)
{
    std::optional<double> radius;  // of the run's first arc
    pick_loop::wait wait{pick_loop::prompt(L"Select 2 Profile Arcs"), pick_loop::mask_arcs, 4};
    return pick_loop::run(*this, wait, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        if (event.type == event_window_selection)
            return outcome::ignored;
        const CamEntityRef ref = pick_loop::read_pick(event);
        if (ref.kind != probing::cam::kind_arc)
            return outcome::ignored;
        const probing::cam::CamArc arc(ref);
        // The absolute value keeps the radius positive: a diameter of -30 gives 15. The second arc
        // adds its centre x but not its own radius, so all four points share one z.
        if (!radius)
            radius = std::abs(arc.diameter) / 2;
        queue_point(picks, arc.centre.x(), 0.5, *radius);
        queue_point(picks, arc.centre.x(), -0.5, *radius);
        if (picks.size() < 4)
            return outcome::taken;
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}

// Makes a circle entity from a clicked position and commits it at once, without waiting for
// further clicks.
bool CycleParameterTabDialog::PickProfileCircles(int measure_type)
{
    pick_loop::wait wait{pick_loop::prompt(L"SelectProfileArcs"), pick_loop::mask_circles, 1};
    return pick_loop::run(*this, wait, true, [&](TvEvent& event, PickedEntityQueue& picks) {
        if (event.type != event_position)
            return outcome::ignored;
        const P3D& at = event.position;
        DB_LIST_ENT* entry = nullptr;
        // The click's z and x become the centre's x and z, and the absolute y sets the size: a
        // click at (30, -12, 0) gives the centre (0, 0, 30) and the size 12.
        if (!probing::cam::StoreCircle({at.z, 0, at.x}, static_cast<float>(std::abs(at.y)), entry, main_color,
                                       main_level) ||
            entry == nullptr)
            return outcome::ignored;
        const CamEntityRef ref(entry->e.h.id, -1);
        if (ref.kind != probing::cam::kind_arc)
            return outcome::ignored;
        picks.push_back(ref);
        CommitPickedEntities(picks, measure_type, -1);
        return outcome::committed;
    });
}
