/*
 * Fits a host plane to a coordinate system and returns the plane's id. Both searches filter the
 * host's planes by origin, sort the survivors into candidate sets, drop a current id that the
 * mode's set lacks, then take the lowest id or ask the user. ResolvePlane may also add planes to
 * the host; when the user chooses, it lists temporary planes that have to be removed again before
 * it returns.
 */
#include "cam/plane_resolution.h"

#include "app/application.h"
#include "app/preferences.h"
#include "cam/current_probing_operation.h"
#include "cam/host_planes.h"
#include "cam/host_tools.h"
#include "utility/format.h"

#include <torvane/plane_dialogs.h>
#include <torvane/planes.h>

#include <optional>
#include <set>

namespace probing::cam {
namespace {

constexpr double origin_tolerance = 1e-6;
constexpr double z_axis_tolerance = 1e-4;
constexpr double axis_tolerance = 1e-6;

// Plane ids by how closely each plane fits; one plane may be in several sets. The sets are
// ordered, so the first element is the lowest id, which is the one taken when nobody is asked.
struct candidate_sets {
    std::set<long> all;
    std::set<long> same_z;
    std::set<long> parallel;
    std::set<long> exact;
    std::set<long> first_six;

    // The set of modes 0 to 4; null for another mode.
    std::set<long>* of_mode(int mode)
    {
        switch (mode) {
        case 0: return &all;
        case 1: return &same_z;
        case 2: return &parallel;
        case 3: return &exact;
        case 4: return &first_six;
        default: return nullptr;
        }
    }

    // Leaves first_six out: the caller, ResolvePlane, only looks up modes 0 to 3.
    void add_everywhere(long id)
    {
        for (std::set<long>* set : {&all, &same_z, &parallel, &exact})
            set->insert(id);
    }
};

bool origin_passes(const Plane& plane, const P3D& wcs_origin, long current)
{
    return !preferences::use_wcs_origin || plane.GetLongID() == current ||
           plane.GetOriginInWorldCoordinates().IsEqual(wcs_origin, origin_tolerance);
}

// Files one plane under every set it qualifies for. The first six are counted in the host's list
// order, after the origin filter. A plane with another z axis leaves early, so parallel and exact
// hold only members of same_z.
void sort_in(candidate_sets& sets, const Plane& plane, const utility::coordinate_system& system, bool first_six)
{
    const long id = plane.GetLongID();
    sets.all.insert(id);
    if (first_six && sets.first_six.size() < 6)
        sets.first_six.insert(id);
    const Matrix33& m = plane.GetMatrix33();
    const P3D x = to_host_point(system.x_axis());
    const P3D y = to_host_point(system.y_axis());
    if (!m[2].IsEqual(to_host_point(system.z_axis()), z_axis_tolerance))
        return;
    sets.same_z.insert(id);
    // Quarter turns about z count as parallel: a plane whose x axis lies along the system's y axis
    // passes here but fails the exact test below.
    if (m[0].v_parallel_3D(x) || m[0].v_parallel_3D(y) || m[1].v_parallel_3D(y) || m[1].v_parallel_3D(x))
        sets.parallel.insert(id);
    if (m[0].IsEqual(x, axis_tolerance) && m[1].IsEqual(y, axis_tolerance))
        sets.exact.insert(id);
}

// Keeps a current id above 0 only when the mode's set holds it; -1 otherwise.
long checked_current(candidate_sets& sets, int mode, int last_mode, long current)
{
    // The range check also guarantees that of_mode returns a set, as last_mode is at most 4. A
    // mode outside the range leaves the current id unchecked.
    if (current <= 0 || mode < 0 || mode > last_mode)
        return current;
    const std::set<long>* set = sets.of_mode(mode);
    return set->count(current) ? current : -1;
}

// The set must not be empty, since its first id is the preselection when there is no current
// plane.
long choose(const std::set<long>& set, long current)
{
    return SelectPlaneFromList(set, current > 0 ? current : *set.begin(), nullptr, 0, 4);
}

// The name of a plane created from a system: the WCS's name and the angles from it.
std::wstring angle_name(const Plane& wcs, const utility::coordinate_system& system)
{
    // With a WCS named "Top" and angles of 0, 90 and 0 the name becomes "Top - A0 B90 C0".
    const utility::vector_3d angles =
        utility::coordinate_system::multiply(GetPlaneCoordinateSystem(wcs.GetLongID()), system).rotation_angles();
    return utility::format(L"%s - A%g B%g C%g", wcs.GetName(), angles.x(), angles.y(), angles.z());
}

bool name_contains(const Plane& plane, const wchar_t* part) { return plane.GetName().find(part) != std::wstring::npos; }

// Modes 5 and 6: the plane the user defines from geometry, stored; 0 when the user cancels.
long plane_from_geometry(int mode, bool automatic, const Plane& wcs)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    Plane plane;
    if (!PlaneByGeometry::SelectGeometry(plane, construction_plane_type, nullptr))
        return 0;
    if (preferences::use_wcs_origin)
        plane.SetOriginPoint(P3D{}, true);
    plane.SetName(mode == 5 ? L"Dynamic Plane" : L"Dynamic");
    // The plane is stored under a provisional name first, because the angles in its final name are
    // read back through the stored plane's id.
    Plane* stored = planes.Add(plane, mode == 5 ? !automatic : false);
    const std::wstring name = angle_name(wcs, GetPlaneCoordinateSystem(stored->GetLongID()));
    if (mode == 5) {
        Plane named = *stored;
        named.SetName(name);
        planes.Update(named, nullptr, true);
        return named.GetLongID();
    }
    // Mode 6 does not rename in place as mode 5 does: the provisional plane is removed and the
    // plane added again, so the id returned is that of the second one.
    plane.SetName(name);
    planes.Remove({stored->GetLongID()}, true, nullptr);
    return planes.Add(plane, true)->GetLongID();
}

}  // namespace

long FindMatchingPlane(const utility::coordinate_system& system, int mode, bool silent, long current)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const Plane wcs = planes.GetActivePlane(wcs_plane_type);
    candidate_sets sets;
    for (const Plane* plane : planes.GetPlanePtrs(false))
        if (origin_passes(*plane, wcs.GetOriginInWorldCoordinates(), current))
            sort_in(sets, *plane, system, true);
    current = checked_current(sets, mode, 4, current);
    if (silent && current > 0)
        return current;
    const std::set<long>* set = sets.of_mode(mode);
    long result = -1;
    if (set != nullptr && !set->empty())
        result = silent ? *set->begin() : choose(*set, current);
    // An empty set, or a mode without one such as 5, leaves -1 and so ends at the WCS.
    return result < 0 ? wcs.GetLongID() : result;
}

long ResolvePlane(const utility::coordinate_system& system, int mode, const utility::vector_2d& angles, bool automatic,
                  long current)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const ProbingApplication* app = probing_app();
    const bool lathe = LatheControlKind();
    const bool mill_turn = app && app->mill_turn;
    const Plane wcs = planes.GetActivePlane(wcs_plane_type);
    const P3D wcs_origin = wcs.GetOriginInWorldCoordinates();
    const auto operation = current_probing_operation_values();
    const int axis_offset = operation && !automatic ? operation->axis_offset : -1;

    candidate_sets sets;
    for (const Plane* plane : planes.GetPlanePtrs(mill_turn)) {
        if (mill_turn && (name_contains(*plane, L".Turning") || name_contains(*plane, L".Axis Sub")))
            continue;
        if (!origin_passes(*plane, wcs_origin, current))
            continue;
        // Automatic calls accept every work offset but -1; otherwise the plane's offset must equal
        // the operation's.
        if (mill_turn && (plane->GetWorkOffset() == -1 || (!automatic && plane->GetWorkOffset() != axis_offset)))
            continue;
        sort_in(sets, *plane, system, false);
    }
    current = checked_current(sets, mode, 3, current);
    // For modes above 3 the current id was not checked, so an automatic call returns any positive
    // one as it is.
    if (automatic && current > 0)
        return current;

    Plane new_plane;
    new_plane.SetMatrix33(axes_matrix(system));
    new_plane.SetOriginPoint(wcs_origin, true);
    new_plane.SetName(L"NewPlane");
    // The WCS origin set above stays unless the offset is 0, which takes the zero point, or 1,
    // which takes the origin of the first "Right" plane with that offset, if there is one.
    if (mill_turn) {
        new_plane.SetWorkOffset(axis_offset);
        if (axis_offset == 0)
            new_plane.SetOriginPoint(P3D{}, true);
        if (axis_offset == 1)
            for (const Plane* plane : planes.GetPlanePtrs(true))
                if (plane->GetWorkOffset() == 1 && name_contains(*plane, L"Right")) {
                    new_plane.SetOriginPoint(plane->GetOriginInWorldCoordinates(), true);
                    break;
                }
    }

    Plane rotated;
    rotated.SetMatrix33(axes_matrix(system));
    rotated.SetOriginPoint(wcs_origin, true);
    const long lowest_same_z = sets.same_z.empty() ? 0 : *sets.same_z.begin();
    if (lowest_same_z == 5 || lowest_same_z == 6) {
        // Adding 0.0 turns a negative zero into plain zero, so an angle of 0 gives "Right - C0"
        // and not "C-0"; an angle of 30 gives "Right - C-30".
        const double angle = -(lowest_same_z == 5 ? angles.x() : angles.y()) + 0.0;
        rotated.Rotate(2, angle);
        rotated.SetName(utility::format(lowest_same_z == 5 ? L"Right - C%g" : L"Left - C%g", angle));
    }

    std::optional<long> rotated_id;
    std::optional<long> new_plane_id;
    // The choice list works on stored planes, so the new ones are added before the user is asked.
    // This also means that no set of modes 0 to 3 is empty at that point.
    if (!automatic) {
        if (lathe && (lowest_same_z == 5 || lowest_same_z == 6)) {
            rotated_id = planes.Add(rotated, false)->GetLongID();
            sets.add_everywhere(*rotated_id);
        }
        new_plane_id = planes.Add(new_plane, false)->GetLongID();
        sets.add_everywhere(*new_plane_id);
    }

    long result = 0;
    const std::set<long>* set = mode >= 0 && mode <= 3 ? sets.of_mode(mode) : nullptr;
    if (set != nullptr && !set->empty())
        result = automatic ? *set->begin() : choose(*set, current);
    else if (mode == 5 || mode == 6)
        result = plane_from_geometry(mode, automatic, wcs);

    // From here on the temporary ids are only compared with the result, as their planes are gone;
    // a chosen one is added again below under a new id.
    if (!automatic) {
        std::set<long> temporary{*new_plane_id};
        if (rotated_id)
            temporary.insert(*rotated_id);
        planes.Remove(temporary, true, nullptr);
    }
    if (result > 0) {
        if (rotated_id && result == *rotated_id)
            return planes.Add(rotated, !automatic)->GetLongID();
        if (!new_plane_id || result != *new_plane_id)
            return result;
    }
    // Reached when the new plane was chosen or when no positive id came back, as after a cancelled
    // geometry pick. It was listed as "NewPlane" and gets its lasting name only now.
    new_plane.SetName(angle_name(wcs, system));
    return planes.Add(new_plane, !automatic)->GetLongID();
}

void EditCoordinateSystem(utility::coordinate_system& system)
{
    // Rows 0, 1 and 2 of the matrix are the x, y and z axes, on the way in and on the way out.
    Matrix33 matrix = axes_matrix(system);
    ChooseMatrix::SelectDialog(matrix, P3D{}, nullptr);
    system.x_axis() = from_host_point(matrix[0]);
    system.y_axis() = from_host_point(matrix[1]);
    system.z_axis() = from_host_point(matrix[2]);
}

}  // namespace probing::cam
