#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <torvane/views.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

std::vector<Plane> standard_planes()
{
    static const wchar_t* const names[] = {L"Top", L"Front", L"Back", L"Bottom", L"Right", L"Left", L"Isometric"};
    std::vector<Plane> planes;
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
    std::fill(std::begin(document.active_), std::end(document.active_), first);
    document.largest_id_ = 0;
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

}  // namespace host

void Plane::SetOriginPoint(const P3D& point, bool world)
{
    values_.origin = world ? point : values_.matrix.transposed_times(point);
}

void Plane::Rotate(int axis, double degrees)
{
    if (axis < 0 || axis > 2)
        return;
    const double angle = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    P3D& a = values_.matrix[(axis + 1) % 3];
    P3D& b = values_.matrix[(axis + 2) % 3];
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

Plane* TorvanePlanes::GetPlanePtrByID(long id)
{
    const auto found = std::find_if(planes_.begin(), planes_.end(), [id](const Plane& p) { return p.GetLongID() == id; });
    return found != planes_.end() ? &*found : nullptr;
}

Plane TorvanePlanes::GetActivePlane(int type) const
{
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
    stored.SetID(++largest_id_);
    planes_.push_back(stored);
    Plane& added = planes_.back();
    host::planes_control::set_view(added, GetShortViewNo(added.GetMatrix33(), true));
    return &added;
}

bool TorvanePlanes::Update(const Plane& plane, void*, bool)
{
    Plane* listed = GetPlanePtrByID(plane.GetLongID());
    if (listed == nullptr)
        return false;
    *listed = plane;
    host::planes_control::set_view(*listed, GetShortViewNo(listed->GetMatrix33(), true));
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
    const long fallback = GetPlanePtrByID(1) ? 1 : planes_.empty() ? 0 : planes_.front().GetLongID();
    for (long& active : active_)
        if (std::find(removed.begin(), removed.end(), active) != removed.end())
            active = fallback;
    return removed;
}

short TorvanePlanes::GetShortViewNo(const Matrix33& matrix, bool)
{
    for (const auto& [number, view] : host::views())
        if (view == matrix)
            return static_cast<short>(number);
    return static_cast<short>(host::add_view(matrix));
}

TorvanePlanes::TorvanePlanes()
{
    const std::vector<Plane> planes = host::standard_planes();
    planes_.assign(planes.begin(), planes.end());
}

TorvanePlanes& Hvn::Globals::Planes::GetPlanes()
{
    static TorvanePlanes planes;
    return planes;
}
