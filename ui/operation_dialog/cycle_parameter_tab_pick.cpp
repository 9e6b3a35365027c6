// The pick dispatcher and the common commit of picked geometry.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "operations/probing_operation.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/surface_point.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/picked_geometry_group.h"

#include <vector>

// Starts the pick that fits the current cycle and turns the picked entities into geometry of the
// operation. PickGeometry chooses by the cycle's measure type first and by the menu command
// second, since one type can accept several kinds of entity: type 5 takes four points for command
// 2 but two lines for a command without a case. The pick methods fill a queue and pass it to
// CommitPickedEntities, which builds geometry until the queue is empty, groups it by frame, stores
// it in the operation and refreshes the page.
bool CycleParameterTabDialog::PickGeometry(int command)
{
    const auto cycle = operation != nullptr ? operation->current_cycle() : nullptr;
    if (cycle == nullptr)
        return false;
    const int type = static_cast<int>(cycle->strategy().first);
    switch (type) {
    case 1: return PickPoints(type, false);
    case 2: return command == 4 ? PickProfilePoints(type) : PickPoints(type, false);
    case 3: return PickPoints(type, false);
    case 4: return PickPointsOrLine(type);
    case 5:
    case 6:
    case 7:
    case 8:
        switch (command) {
        case 2: return PickPointSet(type, 4, L"Select 4 Points");
        case 3: return PickProfilePointPairs(type);
        case 5: return PickProfileArcPairs(type);
        default: return PickLines(type, 2);
        }
    case 9:
    case 10: return PickLines(type, 2);
    case 11:
    case 12:
    case 13:
    case 14:
        switch (command) {
        case 1: return PickStock(type);
        case 9: return PickLines(type, 4);
        case 10: return PickChain(type, false);
        default: return false;
        }
    case 15:
    case 16:
        switch (command) {
        case 7: return PickArcs(type);
        case 8: return PickProfileCircles(type);
        default: return PickArcSet(type, 3);
        }
    case 17: return PickArcSet(type, 3);
    case 18: return PickArcSet(type, 4);
    case 19:
    case 20: return PickArcSet(type, 2);
    case 21: return command == 2 ? PickPointSet(type, 3, L"SelectPoints") : PickSurfaceThreePoints(type);
    case 22: return command == 6 ? PickPointSet(type, 3, L"Select3Points") : PickSurfaceThreePoints(type);
    case 23: return PickSurfacePoints(type, false);
    case 24:
    case 25: return PickPcd(type);
    case 26: return command == 10 ? PickChain(type, true) : PickPcd(type);
    case 27:
        switch (command) {
        case 11: return PickSurfacePoints(type, true);
        case 2: return PickPointsOrLine(type);
        case 10: return PickChain(type, true);
        default: return PickPcd(type);
        }
    case 28: return command == 12 ? PickCustomGeometry(type) : false;
    default: return false;
    }
}

// Leaves the queue empty, which the picks rely on when they count entities for their next commit.
// Most picks pass -1 as plane_id; the stock pick passes the plane it matched.
void CycleParameterTabDialog::CommitPickedEntities(PickedEntityQueue& queue, int measure_type, int plane_id)
{
    const probing::cam::EntityLookupScope lookups;
    std::vector<PickedGeometryGroup> groups;
    while (!queue.empty()) {
        const std::size_t waiting = queue.size();
        std::shared_ptr<probing::geometry::base> geometry;
        if (!probing::geometry::make_geometry(queue, measure_type, geometry) || geometry == nullptr) {
            // Only the front entry is dropped and the rest is tried again: if nothing can be built
            // from the first of three entries, the second and third still get their chance.
            queue.pop_front();
            continue;
        }
        if (queue.size() == waiting)  // a builder that took nothing would repeat the entry
            queue.pop_front();
        if (measure_type == static_cast<int>(probing::measure_type::surface_point))
            if (const auto point = probing::geometry::as_surface_point(geometry)) {
                // The list index starts at 0 and the axis at 1, so the third entry, index 2, gives
                // axis 3 and with it the fixed direction 2. Both fields are set before update()
                // runs.
                point->axis = measuring_axis.GetCurSel() + 1;
                if (point->axis == 3)
                    point->axis_direction = 2;
                point->update();
            }
        group_geometry_by_frame(groups, geometry, plane_id);
    }
    if (operation != nullptr) {
        // Lives to the end of this block, so it spans all set_geometry calls and is gone before
        // the tree and the page are refreshed.
        const probing::operation::preview_batch one_redraw(*operation);
        for (PickedGeometryGroup& group : groups)
            for (const auto& geometry : group.geometries)
                operation->set_geometry(geometry, group.plane_id, group.wcs_id);
    }
    tree->UpdateItems();
    Refresh();
    RefreshBulkEdit();
}
