/*
 * Manages the document's planes: their list, the active plane for types 0 to 3, and the view
 * number that goes with each matrix. Adding or updating a plane passes through give_view, which
 * finds a view with the same matrix or registers one. registered_views_ remembers which plane
 * caused a view to be added, so that Remove can drop that view once nothing uses it.
 * planes_control gives the host direct access to the same single TorvanePlanes object.
 */
#include <torvane/geometry_standin.h>
#include <torvane/entities.h>
#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/records.h>
#include <torvane/views.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace host {

std::vector<Plane> standard_planes()
{
    static const wchar_t* const names[] = {L"Top", L"Front", L"Back", L"Bottom", L"Right", L"Left", L"Isometric"};
    std::vector<Plane> planes;
    // Id and view number are the same here: plane 2 is Front on view 2.
    for (int number = 1; number <= 7; ++number) {
        plane_values values;
        values.id = number;
        values.name = names[number - 1];
        get_view_matrix(number, values.matrix);
        values.view = number;
        planes.emplace_back(values);
    }
    return planes;
}

void planes_control::set_planes(std::vector<Plane> planes)
{
    TorvanePlanes& document = Hvn::Globals::Planes::GetPlanes();
    document.planes_.assign(planes.begin(), planes.end());
    const long first = planes.empty() ? 0 : planes.front().GetLongID();
    // All active types start on the first plane, or on 0 when the list is empty.
    std::fill(std::begin(document.active_), std::end(document.active_), first);
    document.largest_id_ = 0;
    document.registered_views_.clear();
    // The largest id is worked out anew so that Add continues after it: after planes 1 to 7 the
    // next is 8.
    for (const Plane& plane : planes)
        document.largest_id_ = std::max(document.largest_id_, plane.GetLongID());
}

void planes_control::set_standard_planes() { set_planes(standard_planes()); }

bool planes_control::set_active(int type, long id)
{
    TorvanePlanes& document = Hvn::Globals::Planes::GetPlanes();
    if (type < 0 || type > 3 || document.GetPlanePtrByID(id) == nullptr)
        return false;
    document.active_[type] = id;
    return true;
}

long planes_control::active(int type)
{
    return type >= 0 && type <= 3 ? Hvn::Globals::Planes::GetPlanes().active_[type] : 0;
}

const std::list<Plane>& planes_control::planes() { return Hvn::Globals::Planes::GetPlanes().planes_; }

void planes_control::set_view(Plane& plane, int view) { plane.values_.view = view; }

void planes_control::set_mill_turn(Plane& plane) { plane.values_.mill_turn = true; }

}  // namespace host

void Plane::SetOriginPoint(const P3D& point, bool world)
{
    // A point in view coordinates is turned to world with the current matrix, so the matrix must
    // be set before this call.
    values_.origin = world ? point : values_.matrix.transposed_times(point);
}

void Plane::Rotate(int axis, double degrees)
{
    if (axis < 0 || axis > 2)
        return;
    const double angle = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Rotation mixes the two rows other than the axis: axis 2 turns rows 0 and 1. From the
    // identity, 90 degrees gives row 0 = (0,1,0) and row 1 = (-1,0,0). The origin does not move.
    P3D& a = values_.matrix[(axis + 1) % 3];
    P3D& b = values_.matrix[(axis + 2) % 3];
    // Both new rows need both old ones, so copies are taken before either is overwritten.
    const P3D old_a = a;
    const P3D old_b = b;
    for (int k = 0; k < 3; ++k) {
        a[k] = c * old_a[k] + s * old_b[k];
        b[k] = -s * old_a[k] + c * old_b[k];
    }
}

void Plane::Convert(view_record& record) const
{
    record = host::make_view_record(values_.view, static_cast<int>(values_.id), values_.matrix, values_.origin);
}

long SystemPlanes::GetPlaneID(int type) { return Hvn::Globals::Planes::GetPlanes().GetActive(type); }

// The planes are in a std::list, so the pointer stays valid while other planes are added or
// removed.
Plane* TorvanePlanes::GetPlanePtrByID(long id)
{
    const auto found = std::find_if(planes_.begin(), planes_.end(), [id](const Plane& p) { return p.GetLongID() == id; });
    return found != planes_.end() ? &*found : nullptr;
}

Plane TorvanePlanes::GetActivePlane(int type) const
{
    // A type out of range, or an active id no longer listed, gives a default Plane.
    if (type < 0 || type > 3)
        return Plane();
    const long id = active_[type];
    const auto found = std::find_if(planes_.begin(), planes_.end(), [id](const Plane& p) { return p.GetLongID() == id; });
    return found != planes_.end() ? *found : Plane();
}

std::vector<Plane*> TorvanePlanes::GetPlanePtrs(bool mill_turn)
{
    std::vector<Plane*> result;
    for (Plane& plane : planes_)
        if (!mill_turn || plane.values().mill_turn)
            result.push_back(&plane);
    return result;
}

long TorvanePlanes::GetActive(int type) const { return type >= 0 && type <= 3 ? active_[type] : 0; }

int TorvanePlanes::SetActivePlane(int type, long id)
{
    if (type < 0 || type > 3 || GetPlanePtrByID(id) == nullptr)
        return 0;
    active_[type] = id;
    return 1;
}

Plane* TorvanePlanes::Add(const Plane& plane, bool)
{
    Plane stored = plane;
    // The id in the argument is ignored. Remove does not lower largest_id_, so an id it frees is
    // not given to a later plane.
    stored.SetID(++largest_id_);
    planes_.push_back(stored);
    Plane& added = planes_.back();
    // A plane given a work offset is one of the machine's: the mill-turn planes list it.
    if (added.GetWorkOffset() != -1)
        host::planes_control::set_mill_turn(added);
    give_view(added);
    return &added;
}

bool TorvanePlanes::Update(const Plane& plane, void*, bool)
{
    Plane* listed = GetPlanePtrByID(plane.GetLongID());
    if (listed == nullptr)
        return false;
    *listed = plane;
    // The matrix may have changed, so the view number is looked up again.
    give_view(*listed);
    return true;
}

std::vector<long> TorvanePlanes::Remove(const std::set<long>& ids, bool, void*)
{
    std::vector<long> removed;
    for (const long id : ids) {
        const auto found =
            std::find_if(planes_.begin(), planes_.end(), [id](const Plane& p) { return p.GetLongID() == id; });
        if (found == planes_.end())
            continue;
        planes_.erase(found);
        removed.push_back(id);
    }
    // Chosen after the erasing, so it names a plane that is still there: plane 1 if listed, else
    // the first, else 0.
    const long fallback = GetPlanePtrByID(1) ? 1 : planes_.empty() ? 0 : planes_.front().GetLongID();
    for (long& active : active_)
        if (std::find(removed.begin(), removed.end(), active) != removed.end())
            active = fallback;
    // Comes last, as forget_views searches the remaining planes for one that still uses the view.
    forget_views(removed);
    return removed;
}

void TorvanePlanes::give_view(Plane& plane)
{
    // A larger table after the lookup shows that this plane added the view. Views that were
    // already there are not recorded, so forget_views leaves them alone.
    const std::size_t known = host::views().size();
    const short view = GetShortViewNo(plane.GetMatrix33(), true);
    host::planes_control::set_view(plane, view);
    if (host::views().size() != known)
        registered_views_[view] = plane.GetLongID();
}

void TorvanePlanes::forget_views(const std::vector<long>& removed)
{
    // Looks for the view number in arcs and in the view records of the operations, which would be
    // left pointing at nothing if the view went.
    const auto elsewhere = [](int view) {
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            if (entry->e.h.type == host::entity_arc && entry->e.u.arc.view == view)
                return true;
        const TpOpList& operations = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        for (int i = 0; i < operations.GetSize(); ++i)
            for (const auto& record : operations[i].views) {
                std::int32_t number = 0;
                // The view number is the first four bytes of a view record.
                std::memcpy(&number, record, sizeof number);
                if (number == view)
                    return true;
            }
        return false;
    };
    for (auto found = registered_views_.begin(); found != registered_views_.end();) {
        if (std::find(removed.begin(), removed.end(), found->second) == removed.end()) {
            ++found;
            continue;
        }
        // A listed plane on the same view takes it over.
        const auto carrier = std::find_if(planes_.begin(), planes_.end(),
                                          [&](const Plane& plane) { return plane.GetViewNo() == found->first; });
        // If plane 9 added view 12 and plane 10 shares it, removing 9 changes the entry to name 10
        // and the view stays.
        if (carrier != planes_.end()) {
            found->second = carrier->GetLongID();
            ++found;
            continue;
        }
        if (!elsewhere(found->first))
            host::remove_view(found->first);
        // The entry goes even when an arc or operation keeps the view alive, and from then on the
        // view is no longer tracked here. erase returns the next entry, so the loop does not
        // advance by itself.
        found = registered_views_.erase(found);
    }
}

short TorvanePlanes::GetShortViewNo(const Matrix33& matrix, bool)
{
    // The first match wins, so planes with equal matrices share one view number.
    for (const auto& [number, view] : host::views())
        if (view == matrix)
            return static_cast<short>(number);
    return static_cast<short>(host::add_view(matrix));
}

TorvanePlanes::TorvanePlanes()
{
    // Fills the list directly: set_planes calls GetPlanes, which would re-enter the static object
    // while it is still being constructed.
    const std::vector<Plane> planes = host::standard_planes();
    planes_.assign(planes.begin(), planes.end());
}

TorvanePlanes& Hvn::Globals::Planes::GetPlanes()
{
    static TorvanePlanes planes;
    return planes;
}
