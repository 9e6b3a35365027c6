// The rectangle from the stock when the stock is set in a plane of its own, and when the machine
// group has no stock or there is no machine group: "From Stock" on the geometry tree's menu.
#include "cycle_page_pick_fixture.h"

#include "cam/entity_storage.h"
#include "cam/host_planes.h"

#include <torvane/machine_groups.h>
#include <torvane/planes.h>

#include <cmath>

namespace cycle_page_stock_plane_test {

using probing::measure_type;

class StockPlaneTest : public CyclePagePickTest {
protected:
    Hvn::OpMgr::StockRecord& stock() const { return Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->stock; }

    // A document plane with these axes (rows) and origin; its id.
    static long add_plane(const Matrix33& axes, const P3D& origin)
    {
        Plane plane;
        plane.SetMatrix33(axes);
        plane.SetOriginPoint(origin, true);
        return Hvn::Globals::Planes::GetPlanes().Add(plane, false)->GetLongID();
    }
    // "From Stock" chosen on a rectangle cycle; the new host entities and whether the page
    // stayed out of a pick.
    void pick_stock(const std::function<void()>& before = {})
    {
        use_cycle(measure_type::rectangle_od);
        run_on_cycle_page({[&] {
            if (before)
                before();
            choose_in_tree_menu(L"From Stock");
            made = new_entities();
            in_pick = cycle_page().pick_in_progress;
        }});
    }
    static void expect_near(const P3D& got, const P3D& want, const std::string& what)
    {
        EXPECT_NEAR(got.x, want.x, 1e-9) << what;
        EXPECT_NEAR(got.y, want.y, 1e-9) << what;
        EXPECT_NEAR(got.z, want.z, 1e-9) << what;
    }
    std::vector<const DB_LIST_ENT*> made;
    bool in_pick = true;
};

TEST_F(StockPlaneTest, AStockInATiltedPlaneGivesTheFaceItsPlaneLooksAtWhereTheStockIs)
{
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const Matrix33 tilted(P3D{1, 0, 0}, P3D{0, c, s}, P3D{0, -s, c});  // turned 30 degrees about x
    const long plane = add_plane(tilted, P3D{0, 0, 0});  // at the WCS origin, as plane matching asks
    stock() = host::box_stock(static_cast<int>(plane), tilted, {5, -3, 2}, {100, 60, 20});
    pick_stock();

    ASSERT_EQ(made.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(made[i]->e.h.type, host::entity_line);
        expect_near(made[i]->e.u.ln.start, stock().edges[i].start, "start of edge " + std::to_string(i));
        expect_near(made[i]->e.u.ln.end, stock().edges[i].end, "end of edge " + std::to_string(i));
    }
    ASSERT_EQ(operation->cycles.size(), 1u);
    EXPECT_EQ(operation->current_cycle()->plane_id(), plane) << "the plane that matches the stock's";
    EXPECT_EQ(cycle_refs()[0].size(), 4u);
    EXPECT_FALSE(in_pick);
}

TEST_F(StockPlaneTest, AStockPlaneAwayFromTheWcsOriginMatchesTopAndItsFaceIsLaidIntoTop)
{
    const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
    const Matrix33 turned(P3D{c, s, 0}, P3D{-s, c, 0}, P3D{0, 0, 1});
    const long plane = add_plane(turned, P3D{40, 10, 0});
    stock() = host::box_stock(static_cast<int>(plane), turned, {40, 10, 0}, {100, 60, 20});
    pick_stock();

    const utility::coordinate_system frame = probing::cam::GetPlaneCoordinateSystem(plane);
    ASSERT_EQ(made.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto local = [&](const P3D& e) {
            return probing::cam::to_host_point(frame.to_local(probing::cam::from_host_point(e)));
        };
        expect_near(made[i]->e.u.ln.start, local(stock().edges[i].start), "start of edge " + std::to_string(i));
        expect_near(made[i]->e.u.ln.end, local(stock().edges[i].end), "end of edge " + std::to_string(i));
    }
    EXPECT_EQ(operation->current_cycle()->plane_id(), 1)
        << "a plane away from the WCS origin is no candidate: the WCS plane, Top";
    expect_near(made[0]->e.u.ln.start, P3D{100, 0, 20}, "the box's corner at the origin of Top");
}

TEST_F(StockPlaneTest, WithoutStockOrWithoutMachineGroupNothingIsMade)
{
    struct missing {
        std::string why;
        std::function<void()> before;
    };
    const std::vector<missing> cases{
        {"a machine group without stock", [this] { stock() = Hvn::OpMgr::StockRecord{}; }},
        {"no machine group", [] { host::clear_groups(); }},
    };
    for (const missing& m : cases) {
        SCOPED_TRACE(m.why);
        operation = app().current_probing_operation();  // OK of the run before stored it anew
        ASSERT_NE(operation, nullptr);
        first_new_id = next_entity_id();
        pick_stock(m.before);
        EXPECT_TRUE(made.empty());
        EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}});
        EXPECT_FALSE(in_pick);
        EXPECT_TRUE(waits().empty()) << "no click is asked for";
    }
}

}  // namespace cycle_page_stock_plane_test
