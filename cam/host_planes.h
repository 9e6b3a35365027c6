// The host's planes: reading them as coordinate systems, small edits, and the planes of an
// operation record.
#pragma once

#include "utility/coordinate_system.h"

#include <torvane/p3d.h>

#include <set>
#include <string>

namespace probing::cam {

// Plane types of the host's active-plane calls.
constexpr int tool_plane_type = 0;
constexpr int construction_plane_type = 1;
constexpr int graphics_view_type = 2;
constexpr int wcs_plane_type = 3;

// The plane's rows as axes and its world origin; the world system for an id that names no plane.
utility::coordinate_system GetPlaneCoordinateSystem(long plane_id);
utility::coordinate_system& GetPlaneCoordinateSystem(long plane_id, utility::coordinate_system& system);
// The system of the graphics view (the active plane of type 2).
utility::coordinate_system GetViewCoordinateSystem();
// Empty for an id that names no plane.
std::wstring GetPlaneName(long plane_id);

// Edits made through the construction plane: the target is made the active construction plane,
// changed and stored; the construction plane active before is restored in every case. Nothing
// changes for an id that names no plane.
void SetPlaneMatrix(long plane_id, const Matrix33& matrix);
void RenamePlane(long plane_id, const std::wstring& name);
void SetPlaneOrigin(long plane_id, const utility::vector_3d& world_point);
// Gives the plane the graphics view's matrix.
void AlignPlaneWithView(long plane_id);
bool IsPlaneAlignedWithView(long plane_id);
// True when the host removed the plane.
bool DeletePlane(long plane_id);
// The ids of the listed planes.
std::set<long> ListedPlaneIds();
// Removes every listed plane whose id `kept` does not hold (the planes made since it was read)
// but those active for a plane type.
void RemovePlanesAddedSince(const std::set<long>& kept);

// Writes the plane's view record at 2160 and 2336 and the WCS's at 2512 of the operation
// record, the axis combination of the current probing operation at 5820 (not on lathe
// controls, not when 0), and rewrites the record. A missing plane or WCS is traced and
// changes nothing.
void SetOperationPlane(int operation_id, long plane_id, long wcs_id);

// Host points and the add-in's vectors.
inline utility::vector_3d from_host_point(const P3D& p) { return {p.x, p.y, p.z}; }
inline P3D to_host_point(const utility::vector_3d& v) { return P3D{v.x(), v.y(), v.z()}; }
// The matrix whose rows are the system's axes.
Matrix33 axes_matrix(const utility::coordinate_system& system);

}  // namespace probing::cam
