/*
 * Checks the record that the simulated host keeps of temporary graphics: what was added, how it
 * was changed, and how often a repaint was asked for. Adding returns an id, and the later calls to
 * recolour, update or remove an item go by that id. Calls with an id that is not there return
 * false and are counted as stray. The record is global, so the fixture resets it around each test.
 */
#include <torvane/document.h>
#include <torvane/temp_graphics.h>

#include <gtest/gtest.h>

namespace host_temp_graphics_test {

namespace tg = host::temp_graphics;

class HostTempGraphics : public ::testing::Test {
protected:
    void SetUp() override { tg::reset(); }
    void TearDown() override { tg::reset(); }
};

TEST_F(HostTempGraphics, RecordsItemsWithTheirAttributesAndColours)
{
    const int line = GrTempAddLine({P3D{0, 0, 0}, P3D{1, 2, 3}});
    GrTempArc arc{};
    arc.p1 = P3D{1, 0, 0};
    arc.p2 = P3D{0, 1, 0};
    arc.center = P3D{0, 0, 0};
    arc.radius = 1;
    arc.sweep = 1.5;
    arc.view = 4;
    const int arc_id = GrTempAddArc(arc);
    const int arrow = GrTempAddArrow(P3D{5, 5, 5}, P3D{0, 0, 1}, false, 0.05, 1, true, false, ' ');
    EXPECT_EQ(line, 1);
    EXPECT_EQ(arc_id, 2);
    EXPECT_EQ(arrow, 3);
    EXPECT_TRUE(GrTempSetAttribs(line, {2.0, 0x20002, 1}));
    EXPECT_TRUE(GrTempSetColor(arc_id, 14));
    RepaintGraphics(false);
    RepaintGraphics(true);

    const auto& items = tg::items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, tg::kind::line);
    EXPECT_EQ(items[0].points.size(), 2u);
    EXPECT_EQ(items[0].points[1].z, 3);
    ASSERT_TRUE(items[0].attribs);
    EXPECT_EQ(items[0].attribs->extra, 1);
    // An attribute or colour that was never set stays unset instead of reading as 0; the line got
    // attributes but no colour.
    EXPECT_FALSE(items[0].colour);
    EXPECT_EQ(items[1].kind, tg::kind::arc);
    EXPECT_EQ(items[1].view, 4);
    EXPECT_EQ(items[1].sweep, 1.5);
    EXPECT_EQ(items[1].colour, 14);
    EXPECT_EQ(items[2].kind, tg::kind::arrow);
    EXPECT_EQ(items[2].size, 0.05);
    EXPECT_EQ(items[2].style, 1);
    EXPECT_EQ(items[2].direction.z, 1);
    // Both calls count, whatever their flag.
    EXPECT_EQ(tg::repaints(), 2);
}

TEST_F(HostTempGraphics, UpdateRemoveAndStrayCalls)
{
    const int arrow = GrTempAddArrow(P3D{0, 0, 0}, P3D{1, 0, 0}, false, 0.06, 2, true, false, ' ');
    const int line = GrTempAddLine({P3D{0, 0, 0}, P3D{1, 0, 0}});
    EXPECT_TRUE(GrTempUpdateArrow(arrow, P3D{1, 1, 1}, P3D{0, 1, 0}, false, 0.06, 2, true, false, ' '));
    // The id exists but belongs to a line, so the update is refused. It is not a stray call: the
    // count of 3 further down comes from the second removal and the two unknown ids.
    EXPECT_FALSE(GrTempUpdateArrow(line, P3D{1, 1, 1}, P3D{0, 1, 0}, false, 0.06, 2, true, false, ' '));
    EXPECT_EQ(tg::items()[0].points[0].x, 1);
    EXPECT_EQ(tg::items()[0].direction.y, 1);

    EXPECT_TRUE(GrTempRemove(arrow, false));
    EXPECT_FALSE(GrTempRemove(arrow, false));
    EXPECT_FALSE(GrTempSetColor(-1, 3));
    EXPECT_FALSE(GrTempSetAttribs(77, {}));
    EXPECT_EQ(tg::stray_calls(), 3);
    ASSERT_EQ(tg::items().size(), 1u);
    // The arrow with id 1 is gone, so the line moves to index 0 but keeps its id 2.
    EXPECT_EQ(tg::items()[0].id, line);

    // Ids are not given twice.
    EXPECT_EQ(GrTempAddLine({}), 3);
    GrTempRemoveAll();
    EXPECT_TRUE(tg::items().empty());
}

TEST_F(HostTempGraphics, RefusingAndResetWithTheDocument)
{
    tg::set_refuse(true);
    // A refused add returns -1 and records nothing, which lets a test take a caller down its
    // failure path.
    EXPECT_EQ(GrTempAddLine({}), -1);
    EXPECT_EQ(GrTempAddArc({}), -1);
    EXPECT_EQ(GrTempAddArrow({}, {}, false, 1, 1, false, false, ' '), -1);
    EXPECT_TRUE(tg::items().empty());

    tg::set_refuse(false);
    GrTempAddLine({});
    RepaintGraphics(false);
    host::reset_document();
    EXPECT_TRUE(tg::items().empty());
    EXPECT_EQ(tg::repaints(), 0);
    // Numbering starts again at 1 after a document reset, so ids must not be kept across one.
    EXPECT_EQ(GrTempAddLine({}), 1);
}

}  // namespace host_temp_graphics_test
