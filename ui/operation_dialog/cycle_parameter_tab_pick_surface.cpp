// The picks on surfaces: surfaces are selected first, then points are picked on them over the
// page's U/V grid preview.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "cam/picking.h"
#include "ui/toolkit/messages.h"

#include <torvane/event.h>

bool CycleParameterTabDialog::PickSurfacePoints(int measure_type, bool point_3d)
{
    selected_surfaces.clear();
    if (probing::cam::SelectSurfaces(selected_surfaces)) {
        on_surface_check = true;
        if (point_3d) {
            show_grid_controls(true);
            UpdateGridPreview();
            UpdateLayout();
            QueryParent(toolkit::code_extent_changed);
        } else {
            ShowSurfaceGrid(true);
        }
        PickedEntityQueue points;
        probing::cam::PickSurfacePoints(selected_surfaces, points);
        probing::cam::ClearSelectionMarks(selected_surfaces);
        probing::cam::UnselectAllEntities();
        clearprompt();
        ShowSurfaceGrid(false);
        CommitPickedEntities(points, measure_type, -1);
    }
    HighlightCurrentGeometry();
    return true;
}

bool CycleParameterTabDialog::PickSurfaceThreePoints(int measure_type)
{
    selected_surfaces.clear();
    if (pick_in_progress)
        return true;
    pick_in_progress = true;
    if (probing::cam::SelectSurfaces(selected_surfaces)) {
        on_surface_check = false;
        ShowSurfaceGrid(true);
        // The three-point pick runs inside this one: it takes the guard over and gives it back.
        pick_in_progress = false;
        PickPointSet(measure_type, 3, L"SelectPoints");
        pick_in_progress = true;
        probing::cam::ClearSelectionMarks(selected_surfaces);
        clearprompt();
        probing::cam::UnselectAllEntities();
        ShowSurfaceGrid(false);
    }
    HighlightCurrentGeometry();
    pick_in_progress = false;
    return true;
}
