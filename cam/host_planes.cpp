/*
 * Reads host planes as coordinate systems and edits them by one route: each change of matrix, name
 * or origin goes through edit_plane, which borrows the active construction plane and gives it
 * back. Lookups by id yield a default value when the host has no such plane. SetOperationPlane
 * copies plane views into an operation record and stores it through CallOperationManager.
 */
#include "cam/host_planes.h"

#include "app/application.h"
#include "cam/current_probing_operation.h"
#include "cam/host_operation_records.h"
#include "cam/operation_groups.h"
#include "utility/debug_log.h"

#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/views.h>

#include <cstring>

namespace probing::cam {
namespace {

// Makes the plane the active construction plane and, when the host accepts it, hands the
// changed copy back; the construction plane active before is restored afterwards.
template <class Change>
void edit_plane(long plane_id, Change change)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const long remembered = planes.GetActive(construction_plane_type);
    // Without this check a refused activation would leave another plane active, and the change
    // would be stored on that one.
    if (planes.SetActivePlane(construction_plane_type, plane_id) > 0) {
        Plane active = planes.GetActivePlane(construction_plane_type);
        change(active);
        planes.Update(active, nullptr, true);
    }
    planes.SetActivePlane(construction_plane_type, remembered);
}

utility::coordinate_system system_of(const PlaneBase& plane, const P3D& origin)
{
    const Matrix33& m = plane.GetMatrix33();
    return utility::coordinate_system(from_host_point(m[0]), from_host_point(m[1]), from_host_point(m[2]),
                                      from_host_point(origin));
}

}  // namespace

Matrix33 axes_matrix(const utility::coordinate_system& system)
{
    return Matrix33(to_host_point(system.x_axis()), to_host_point(system.y_axis()), to_host_point(system.z_axis()));
}

utility::coordinate_system GetPlaneCoordinateSystem(long plane_id)
{
    utility::coordinate_system system;
    return GetPlaneCoordinateSystem(plane_id, system);
}

utility::coordinate_system& GetPlaneCoordinateSystem(long plane_id, utility::coordinate_system& system)
{
    const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id);
    // The whole system is replaced in either case, so no old values of the caller's object survive
    // an id that names no plane.
    system = plane ? system_of(*plane, plane->GetOriginInWorldCoordinates()) : utility::coordinate_system();
    return system;
}

utility::coordinate_system GetViewCoordinateSystem()
{
    const Plane view = Hvn::Globals::Planes::GetPlanes().GetActivePlane(graphics_view_type);
    return system_of(view, view.GetOriginInWorldCoordinates());
}

std::wstring GetPlaneName(long plane_id)
{
    const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id);
    return plane ? plane->GetName() : std::wstring();
}

void SetPlaneMatrix(long plane_id, const Matrix33& matrix)
{
    edit_plane(plane_id, [&](Plane& plane) { plane.SetMatrix33(matrix); });
}

void RenamePlane(long plane_id, const std::wstring& name)
{
    edit_plane(plane_id, [&](Plane& plane) { plane.SetName(name); });
}

void SetPlaneOrigin(long plane_id, const utility::vector_3d& world_point)
{
    edit_plane(plane_id, [&](Plane& plane) { plane.SetOriginPoint(to_host_point(world_point), true); });
}

// Only the matrix is taken over; the plane keeps its own origin and name.
void AlignPlaneWithView(long plane_id)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    if (planes.GetPlanePtrByID(plane_id) != nullptr)
        SetPlaneMatrix(plane_id, planes.GetActivePlane(graphics_view_type).GetMatrix33());
}

// Origins play no part in the comparison. An id that names no plane gives false, which
// PickSurfacePoints takes as a reason to make or turn its own plane.
bool IsPlaneAlignedWithView(long plane_id)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const Plane* plane = planes.GetPlanePtrByID(plane_id);
    return plane != nullptr && plane->GetMatrix33() == planes.GetActivePlane(graphics_view_type).GetMatrix33();
}

bool DeletePlane(long plane_id)
{
    return !Hvn::Globals::Planes::GetPlanes().Remove({plane_id}, true, nullptr).empty();
}

std::set<long> ListedPlaneIds()
{
    std::set<long> ids;
    for (const Plane* plane : Hvn::Globals::Planes::GetPlanes().GetPlanePtrs(false))
        ids.insert(plane->GetLongID());
    return ids;
}

void RemovePlanesAddedSince(const std::set<long>& kept)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    std::set<long> added;
    // With `kept` {1, 2} and listed ids 1, 2, 7 and 9, `added` becomes {7, 9}; when 9 is the
    // active graphics view, only 7 is removed below.
    for (const long id : ListedPlaneIds())
        if (!kept.count(id))
            added.insert(id);
    // A plane made active (the graphics view a surface pick turned) is the user's view, not the
    // operation's.
    for (int type = tool_plane_type; type <= wcs_plane_type; ++type)
        added.erase(planes.GetActive(type));
    if (!added.empty())
        planes.Remove(added, true, nullptr);
}

void SetOperationPlane(int operation_id, long plane_id, long wcs_id)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const Plane* plane = planes.GetPlanePtrByID(plane_id);
    const Plane* wcs = planes.GetPlanePtrByID(wcs_id);
    // Both planes are checked before the record is touched, so a record never gets the new plane
    // beside an old WCS.
    if (plane == nullptr) {
        utility::write_log(L"SetOperationPlane - Plane is nullptr!\n");
        return;
    }
    if (wcs == nullptr) {
        utility::write_log(L"SetOperationPlane - WCS is nullptr!\n");
        return;
    }
    ::operation* record = FindHostOperation(operation_id);
    if (record == nullptr)
        return;
    view_record plane_view;
    view_record wcs_view;
    plane->Convert(plane_view);
    wcs->Convert(wcs_view);
    // The views are copied as raw bytes, so view_record must keep the layout of a slot in the
    // record. The plane fills slots 0 and 1, the WCS slot 2; at 2160, 2336 and 2512 the slots lie
    // 176 bytes apart.
    std::memcpy(record->views[0], &plane_view, sizeof plane_view);
    std::memcpy(record->views[1], &plane_view, sizeof plane_view);
    std::memcpy(record->views[2], &wcs_view, sizeof wcs_view);
    const ProbingApplication* app = probing_app();
    const auto values = current_probing_operation_values();
    // With no application object the lathe test is passed over and the value is still written. A
    // combination of 0 leaves the record's own one in place.
    if (values && (!app || !app->settings.is_lathe_sub_control()) && values->axis_combo != 0)
        record->axis_combination_id = values->axis_combo;
    // The record is changed in memory first; code 2 then stores it, and cur_op becomes this record
    // too.
    CallOperationManager(*record, 2);
}

}  // namespace probing::cam
