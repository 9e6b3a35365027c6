// The rectangle from the machine group's stock: the face on top in the world as four new lines.
#include "cycle_page_pick_fixture.h"

#include "cam/host_planes.h"

#include <torvane/machine_groups.h>

#include <algorithm>

namespace cycle_page_pick_stock_test {

using probing::measure_type;

// Assigns a box to the machine group's stock, runs the From Stock command on a rectangle cycle and
// compares the lines it makes with the stock's edges. stock() returns a reference to the group's
// own record, so a test has to fill it before it calls pick_stock(), which leaves the new host
// entities in made for the checks. The parameterised test runs for views 1 to 6, while the others
// hold view 1 and vary the box.
class StockPickTest : public CyclePagePickTest, public ::testing::WithParamInterface<int> {
protected:
    Hvn::OpMgr::StockRecord& stock() const { return Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->stock; }

    void pick_stock()
    {
        use_cycle(measure_type::rectangle_od);
        run_on_cycle_page({[&] {
            choose_in_tree_menu(L"From Stock");
            made = new_entities();
        }});
    }
    std::vector<const DB_LIST_ENT*> made;
};

TEST_P(StockPickTest, TheFaceOnTopInTheWorldBecomesTheRectangleOnTop)
{
    const int view = GetParam();
    stock() = host::box_stock(view, probing::cam::axes_matrix(probing::cam::GetPlaneCoordinateSystem(view)),
                              {10, -20, 5}, {100, 60, 20});
    // The expected height is the largest z over both ends of the stock's edges, so the test need
    // not know which face a view turns upwards.
    double top = -1e9;
    for (const auto& edge : stock().edges)
        top = std::max({top, edge.start.z, edge.end.z});
    pick_stock();

    ASSERT_EQ(made.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const ent& line = made[i]->e;
        EXPECT_EQ(line.h.type, host::entity_line);
        EXPECT_EQ(line.h.color, 12);
        EXPECT_EQ(line.h.level, 3);
        // Both ends are checked, since an upright edge would also have one end at the top.
        EXPECT_NEAR(line.u.ln.start.z, top, 1e-9) << "edge " << i;
        EXPECT_NEAR(line.u.ln.end.z, top, 1e-9) << "edge " << i;
    }
    ASSERT_EQ(operation->cycles.size(), 1u);
    EXPECT_EQ(operation->current_cycle()->plane_id(), 1) << "the plane that matches the world";
    // All four ids go into one set, so the lines must belong to a single cycle, in whatever order
    // they were made.
    probing::geometry::entity_ref_set lines;
    for (const DB_LIST_ENT* entry : made)
        lines.insert({entry->e.h.id, -1});
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{lines});
    EXPECT_TRUE(waits().empty()) << "no click is asked for";
}

INSTANTIATE_TEST_SUITE_P(Views, StockPickTest, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(StockPickTest, ViewOneTakesTheFirstFourEdgesAsTheyStand)
{
    stock() = host::box_stock(1, probing::cam::axes_matrix(probing::cam::GetPlaneCoordinateSystem(1)), {0, 0, -20},
                              {100, 60, 20});
    pick_stock();
    ASSERT_EQ(made.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Compared exactly and index by index: the coordinates are to be carried over unchanged,
        // with the edges' order and direction kept.
        EXPECT_EQ(made[i]->e.u.ln.start.x, stock().edges[i].start.x);
        EXPECT_EQ(made[i]->e.u.ln.start.y, stock().edges[i].start.y);
        EXPECT_EQ(made[i]->e.u.ln.end.x, stock().edges[i].end.x);
        EXPECT_EQ(made[i]->e.u.ln.end.y, stock().edges[i].end.y);
    }
}

TEST_F(StockPickTest, AStockWithoutSizeOrOfAnotherShapeGivesNothing)
{
    stock() = host::box_stock(1, probing::cam::axes_matrix(probing::cam::GetPlaneCoordinateSystem(1)), {0, 0, 0},
                              {100, 0, 20});
    pick_stock();
    EXPECT_TRUE(made.empty());
    // The expected value is a vector with one empty set, not an empty vector: the cycle stays and
    // refers to nothing.
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}});
}

TEST_F(StockPickTest, AStockOfAnotherShapeGivesNothing)
{
    stock() = host::box_stock(1, probing::cam::axes_matrix(probing::cam::GetPlaneCoordinateSystem(1)), {0, 0, 0},
                              {100, 60, 20});
    // The box has the full size 100, 60, 20 here, so the shape alone has to stop the command.
    stock().shape = 1;
    pick_stock();
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}});
}

}  // namespace cycle_page_pick_stock_test
