#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <torvane/views.h>

#include <algorithm>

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

}  // namespace host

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
