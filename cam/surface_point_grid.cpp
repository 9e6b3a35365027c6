/*
 * Lays a grid of points over a surface's parameter range, stores each in the host and draws a
 * short line along the normal there. References to the points and ids of the lines are appended to
 * the caller's queues.
 */
#include "cam/surface_point_grid.h"

#include "app/preferences.h"
#include "cam/entity_readers.h"
#include "cam/entity_storage.h"
#include "cam/picking.h"

#include <torvane/machine_groups.h>
#include <torvane/main_attributes.h>
#include <torvane/surfaces.h>
#include <torvane/temp_graphics.h>

#include <algorithm>

namespace probing::cam {

void MakeSurfacePointGrid(const surf_type& surface, std::deque<CamEntityRef>& points, std::deque<int>& line_ids,
                          int nu, int nv, double cu, double cv, double pu, double pv, bool check)
{
    if (nu == 0 || nv == 0)
        return;
    const double u_range = surface.umax - surface.umin;
    const double v_range = surface.vmax - surface.vmin;
    // The divisor is at least 1, so a single row or column does not divide by zero.
    const double du = u_range * cu / std::max(nu - 1, 1);
    const double dv = v_range * cv / std::max(nv - 1, 1);
    // The part of the range the grid leaves free is split by pu. With a range of 10, cu 0.8 and nu
    // 5, the step is 2 and the grid spans 8; pu 0.5 then starts it 1 above umin.
    const double u_start = surface.umin + pu * (u_range - (nu - 1) * du);
    const double v_start = surface.vmin + pv * (v_range - (nv - 1) * dv);
    const double line_length = IsMetric() ? 3.0 : 0.15;

    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            const double uv[2] = {u_start + i * du, v_start + j * dv};
            P3D evaluated[3];
            if (eval_surf(&surface, 1, uv[0], uv[1], evaluated, false, false) < 0)
                continue;
            const P3D& point = evaluated[0];
            const CamVector3D normal = surface_normal(surface, evaluated + 1);
            // With check set, a point that cannot be projected back onto the surface is skipped.
            if (check) {
                double found[2];
                P3D back;
                if (!project_pt_onto_surf(&surface, -1, false, point, uv, found, back))
                    continue;
            }
            DB_LIST_ENT* entry = nullptr;
            // A point that fails to store adds no reference but still gets its line, so the two
            // queues can differ in length.
            if (StorePoint(point.x, point.y, point.z, entry, preferences::measuring, main_level))
                PushEntityRef(points, entry->e.h.id);
            const GrTempLine line{point, P3D{point.x + line_length * normal.x(), point.y + line_length * normal.y(),
                                             point.z + line_length * normal.z()}};
            const int id = GrTempAddLine(line);
            GrTempSetAttribs(id, GrTempAttribs{1.0, 0x20002, 1});
            GrTempSetColor(id, preferences::transitioning);
            line_ids.push_back(id);
        }
    }
    RepaintGraphics(false);
}

}  // namespace probing::cam
