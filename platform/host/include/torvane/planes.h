// The document's planes, as the entity readers read them.
//
// A plane has a long id, a type, a name and a second text after it, its axes (matrix rows),
// its origin in world coordinates, a work offset (-1 for none), a view number and a mark for
// the planes the document gives to mill-turn work. The planes are kept in host order and keep
// their address while they are listed. One plane is active for each plane type 0 to 3.
//
// A document that lists no planes has the seven standard ones, 1 Top to 7 Isometric, each on
// the standard view of its number, type 0 and without work offset, every type active on Top.
#pragma once

#include <torvane/p3d.h>

#include <list>
#include <utility>
#include <string>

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

class PlaneBase {
public:
    PlaneBase() = default;
    explicit PlaneBase(host::plane_values values) : values_(std::move(values)) {}

    const Matrix33& GetMatrix33() const { return values_.matrix; }
    const std::wstring& GetName() const { return values_.name; }
    long GetLongID() const { return values_.id; }
    // -1 for none.
    int GetWorkOffset() const { return values_.work_offset; }

    // Every value of the plane (stand-in).
    const host::plane_values& values() const { return values_; }

protected:
    host::plane_values values_;
};

class Plane : public PlaneBase {
public:
    using PlaneBase::PlaneBase;
    int GetViewNo() const { return values_.view; }
};

class TorvanePlanes {
public:
    // The seven standard planes.
    TorvanePlanes();

    // The listed plane with that id, or null.
    Plane* GetPlanePtrByID(long id);
    // A copy of the active plane of a type (0 to 3); a default plane (id 0) for another type.
    Plane GetActivePlane(int type) const;
    // The lowest view number whose matrix equals `matrix`, else a newly registered view.
    short GetShortViewNo(const Matrix33& matrix, bool);

private:
    friend struct host::planes_control;
    std::list<Plane> planes_;
    long active_[4] = {1, 1, 1, 1};
};

namespace Hvn::Globals::Planes {
TorvanePlanes& GetPlanes();
}  // namespace Hvn::Globals::Planes
