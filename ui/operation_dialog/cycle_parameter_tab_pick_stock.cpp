// The rectangle from the machine group's stock: one face of the stock box as four host lines.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "cam/entity_storage.h"
#include "cam/host_planes.h"
#include "cam/machine_group.h"
#include "cam/plane_resolution.h"

#include <torvane/main_attributes.h>
#include <torvane/planes.h>

#include <array>

namespace {

using edge_order = std::array<int, 12>;
using stock_edges = std::array<Hvn::OpMgr::StockEdge, 12>;

// For a stock set in the standard view v (2 to 6): edge i of the face-first order is the stock's
// edge orders[v - 2][i]. View 1 lists its top face first already.
constexpr std::array<edge_order, 5> view_orders{{
    {9, 5, 10, 1, 8, 7, 11, 3, 0, 4, 6, 2},
    {10, 1, 9, 5, 11, 3, 8, 7, 6, 2, 0, 4},
    {6, 5, 4, 7, 2, 1, 0, 3, 11, 10, 9, 8},
    {5, 10, 1, 9, 7, 11, 3, 8, 4, 6, 2, 0},
    {1, 9, 5, 10, 3, 8, 7, 11, 2, 0, 4, 6},
}};

bool standard_view(long id) { return id >= 2 && id <= 6; }

stock_edges reordered(const stock_edges& edges, const edge_order& order, bool inverse)
{
    stock_edges result = edges;
    for (int i = 0; i < 12; ++i)
        if (inverse)
            result[order[i]] = edges[i];
        else
            result[i] = edges[order[i]];
    return result;
}

// The point's coordinates in the stock's plane, taken as coordinates in the matched plane. Taking
// them along the plane's axes (not projecting them onto the axes) keeps the point where it is
// when the matched plane is the stock's own.
utility::vector_3d moved(const utility::coordinate_system& stock, const utility::coordinate_system& plane,
                         const P3D& point)
{
    const utility::vector_3d q = stock.to_local(probing::cam::from_host_point(point));
    return plane.origin() + plane.x_axis() * q.x() + plane.y_axis() * q.y() + plane.z_axis() * q.z();
}

}  // namespace

bool CycleParameterTabDialog::PickStock(int measure_type)
{
    const Hvn::OpMgr::OpGroup* machine = probing::cam::current_machine_group();
    if (machine == nullptr)
        return false;
    const Hvn::OpMgr::StockRecord& stock = machine->stock;
    if (!(stock.sizes[0] > 0 && stock.sizes[1] > 0 && stock.sizes[2] > 0) || stock.shape != 0) {
        HighlightCurrentGeometry();
        return false;
    }
    stock_edges edges;
    for (int i = 0; i < 12; ++i)
        edges[i] = stock.edges[i];
    const long fallback = SystemPlanes::GetPlaneID(3);
    long plane_id;
    if (stock.plane >= 1 && stock.plane <= 6) {
        plane_id = probing::cam::FindMatchingPlane(utility::coordinate_system(), 4, true, fallback);
        if (standard_view(stock.plane))
            edges = reordered(edges, view_orders[stock.plane - 2], false);
        if (standard_view(plane_id))
            edges = reordered(edges, view_orders[plane_id - 2], true);
    } else {
        const utility::coordinate_system system = probing::cam::GetPlaneCoordinateSystem(stock.plane);
        plane_id = probing::cam::FindMatchingPlane(system, 1, true, fallback);
        const utility::coordinate_system plane = probing::cam::GetPlaneCoordinateSystem(plane_id);
        for (Hvn::OpMgr::StockEdge& edge : edges) {
            edge.start = probing::cam::to_host_point(moved(system, plane, edge.start));
            edge.end = probing::cam::to_host_point(moved(system, plane, edge.end));
        }
    }
    PickedEntityQueue picks;
    for (int i = 0; i < 4; ++i) {
        DB_LIST_ENT* entry = nullptr;
        if (probing::cam::StoreLineOnMainLevel(probing::cam::from_host_point(edges[i].start),
                                               probing::cam::from_host_point(edges[i].end), entry, main_color) &&
            entry != nullptr)
            if (const probing::cam::CamEntityRef ref(entry->e.h.id, -1); ref.kind == probing::cam::kind_line)
                picks.push_back(ref);
    }
    CommitPickedEntities(picks, measure_type, static_cast<int>(plane_id));
    return true;
}
