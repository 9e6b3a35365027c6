// The Cycle page marks the current cycle's geometry in the host: a plain entity is selected, a
// surface loses its selection bit 4, a solid's face is highlighted; switching cycles in the tree
// clears the last marks first.
#include "cycle_page_fixture.h"

#include "probing/geometry/surface_point.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/geometry_standin.h>
#include <torvane/selection.h>

#include <cstring>

namespace cycle_page_highlight_test {

class HighlightTest : public CyclePageTest {
protected:
    void SetUp() override
    {
        CyclePageTest::SetUp();
        point_id = operation->current_cycle()->geometry()->entity.cam_id;
        surface_id = add_entity(host::entity_surface, 0x1F);
        solid_id = add_entity(host::entity_solid, 0);
        add_cycle_on(surface_id, 0);
        add_cycle_on(solid_id, 3);
        host::selection::reset();
        host::events::reset();
    }

    static int add_entity(std::int32_t type, unsigned char selection)
    {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.type = type;
        record.h.selection = selection;
        if (type == host::entity_solid)
            record.u.solid.body_tag = 700;
        return host::insert_entity(record)->e.h.id;
    }
    // A point cycle, made current, whose geometry refers to (id, tag).
    void add_cycle_on(int id, int tag) const
    {
        const auto cycle = probing::testing::double_control::make_cycle(L"double_point");
        probing::cam::CamEntityRef ref;
        ref.cam_id = id;
        ref.cam_tag = tag;
        cycle->set_geometry(std::make_shared<probing::geometry::surface_point>(ref));
        operation->insert_cycle(cycle);
    }
    static unsigned char selection_of(int id) { return probing::cam::FindEntityEntry(id)->e.h.selection; }

    int point_id = -1, surface_id = -1, solid_id = -1;
};

TEST_F(HighlightTest, EachKindOfReferenceIsMarkedItsOwnWayAndClearedOnTheNextSwitch)
{
    ASSERT_GT(point_id, 0);
    ASSERT_EQ(operation->current_cut, 3);
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        ASSERT_EQ(host::events::highlights().size(), 1u);
        const auto face = host::events::highlights()[0];
        EXPECT_EQ(face.entity_id, solid_id);
        EXPECT_EQ(face.tag, 703) << "the body tag plus the face's own";
        EXPECT_EQ(face.face_kind, 4);
        EXPECT_TRUE(face.on);
        EXPECT_TRUE(host::selection::selected().empty());

        // The current cut is the tree's first visible item: the arrow keys reach the others.
        drv::click(*page.tree);
        drv::key(VK_UP);
        ASSERT_EQ(operation->current_cut, 2);
        ASSERT_EQ(host::events::highlights().size(), 2u);
        EXPECT_EQ(host::events::highlights()[1].tag, 703);
        EXPECT_FALSE(host::events::highlights()[1].on) << "the face's highlight taken off";
        EXPECT_EQ(selection_of(surface_id), 0x1B) << "bit 4 cleared, the others kept";
        EXPECT_TRUE(host::selection::selected().empty());

        drv::key(VK_UP);
        EXPECT_EQ(host::selection::selected(), std::vector<long>{point_id});
        EXPECT_EQ(host::events::highlights().size(), 2u);
        EXPECT_EQ(operation->current_cut, 1);
    }});
}

}  // namespace cycle_page_highlight_test
