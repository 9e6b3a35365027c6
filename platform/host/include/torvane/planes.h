// The document's planes.
//
// A plane has a long id, a type, a name and a second text after it, its axes (matrix rows),
// its origin in world coordinates, a work offset (-1 for none), a view number and a mark for
// the planes the document gives to mill-turn work. The planes are kept in host order and keep
// their address while they are listed. One plane is active for each plane type 0 to 3.
//
// A document that lists no planes has the seven standard ones, 1 Top to 7 Isometric, each on
// the standard view of its number, type 0 and without work offset, every type active on Top.
//
// Stand-in rules of the plane list:
// - Add gives the stored plane a new id: one more than the largest id the document has listed
//   since it was loaded, so that a removed plane's id is never given again.
// - Add and Update give the stored plane the view of its matrix (GetShortViewNo, which
//   registers a new view for a new matrix). The flags of Add, Update and Remove and the NCI
//   map of Update and Remove are not used.
// - Add marks a plane that carries a work offset as one of the document's mill-turn planes
//   (GetPlanePtrs with true lists it).
// - Removing a plane takes away the view that its Add or Update registered, unless a listed
//   plane, an arc or an operation record still carries that view's number: a plane added and
//   removed again (a candidate the plane list offered) leaves the document's views as they were.
// - Removing a plane that is active for a type makes plane 1 active for that type, or the
//   first listed plane when there is no plane 1.
#pragma once

#include <torvane/p3d.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct view_record;

namespace host {
struct plane_values {
    long id = 0;
    int type = 0;
    std::wstring name;
    std::wstring second_name;
    Matrix33 matrix;
    P3D origin{};  // world coordinates
    int work_offset = -1;
    int view = 1;
    bool mill_turn = false;
};
struct planes_control;
}  // namespace host

// A point of a plane, kept in world coordinates.
class PlanePoint {
public:
    PlanePoint(const Matrix33& matrix, const P3D& world) : matrix_(matrix), world_(world) {}
    const P3D& GetPointInWorldCoordinates() const { return world_; }
    // M·p: the point in the plane's view coordinates.
    P3D GetPointInViewCoordinates() const { return matrix_.times(world_); }

private:
    Matrix33 matrix_;
    P3D world_;
};

class PlaneBase {
public:
    PlaneBase() = default;
    explicit PlaneBase(host::plane_values values) : values_(std::move(values)) {}

    const Matrix33& GetMatrix33() const { return values_.matrix; }
    const std::wstring& GetName() const { return values_.name; }
    long GetLongID() const { return values_.id; }
    // -1 for none.
    int GetWorkOffset() const { return values_.work_offset; }
    int GetType() const { return values_.type; }
    PlanePoint GetOrigin() const { return PlanePoint(values_.matrix, values_.origin); }

    // Every value of the plane (stand-in).
    const host::plane_values& values() const { return values_; }

protected:
    friend struct host::planes_control;
    host::plane_values values_;
};

class Plane : public PlaneBase {
public:
    using PlaneBase::PlaneBase;
    // The host's default plane: id 0, type 0, identity rows, origin 0, no work offset, view 1.
    Plane() = default;

    int GetViewNo() const { return values_.view; }
    P3D GetOriginInWorldCoordinates() const { return values_.origin; }

    void SetType(int type) { values_.type = type; }
    void SetMatrix33(const Matrix33& matrix) { values_.matrix = matrix; }
    // `world` true: the point is in world coordinates; false: in the plane's view coordinates.
    void SetOriginPoint(const P3D& point, bool world);
    void SetName(const std::wstring& name) { values_.name = name; }
    void SetID(long id) { values_.id = id; }
    void SetWorkOffset(int work_offset) { values_.work_offset = work_offset; }
    // Turns the axes about axis 0, 1 or 2 (the plane's own x, y or z axis) by `degrees`,
    // counter-clockwise seen from the axis' tip. The origin stays.
    void Rotate(int axis, double degrees);
    // The operation's view record of this plane: view number, plane id, rows, world origin.
    void Convert(view_record& record) const;
};

// The ids of the active planes.
struct SystemPlanes {
    // The id of the document's active plane of a type (0 to 3); 0 for another type.
    static long GetPlaneID(int type);
};

class TorvanePlanes {
public:
    // The seven standard planes.
    TorvanePlanes();

    // The listed plane with that id, or null.
    Plane* GetPlanePtrByID(long id);
    // false: every plane in host order; true: the planes marked for mill-turn work, in host order.
    std::vector<Plane*> GetPlanePtrs(bool mill_turn);
    // A copy of the active plane of a type (0 to 3); a default plane (id 0) for another type.
    Plane GetActivePlane(int type) const;
    // The id of the active plane of a type; 0 for another type.
    long GetActive(int type) const;
    // Makes the listed plane with that id (or the plane's id) active for a type 0 to 3: 1 on
    // success, 0 (unchanged) for another type or an id no listed plane has.
    int SetActivePlane(int type, long id);
    int SetActivePlane(int type, const Plane& plane) { return SetActivePlane(type, plane.GetLongID()); }
    // The lowest view number whose matrix equals `matrix`, else a newly registered view.
    short GetShortViewNo(const Matrix33& matrix, bool);

    // Stores a copy of the plane under a new id at the end of the list; the stored plane.
    Plane* Add(const Plane& plane, bool flag);
    // Replaces the listed plane of the plane's id; false when no plane has that id.
    bool Update(const Plane& plane, void* nci_map, bool flag);
    // Removes the listed planes of those ids; the ids removed, ascending.
    std::vector<long> Remove(const std::set<long>& ids, bool flag, void* nci_map);

private:
    friend struct host::planes_control;
    // Gives a stored plane the view of its matrix, noting the view when this registered it.
    void give_view(Plane& plane);
    // Takes away the views the removed planes registered that nothing carries any more.
    void forget_views(const std::vector<long>& removed);

    std::list<Plane> planes_;
    std::map<int, long> registered_views_;  // view number: the plane whose matrix registered it
    long active_[4] = {1, 1, 1, 1};
    long largest_id_ = 7;
};

namespace Hvn::Globals::Planes {
TorvanePlanes& GetPlanes();
}  // namespace Hvn::Globals::Planes
