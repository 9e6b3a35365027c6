// The picture of the host's graphics view: entities of visible levels and temporary graphics
// in their host colours through the view mapping, and the windows over the view.
#include "png_reader.h"
#include "ui_fixture.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <torvane/geometry_standin.h>
#include <torvane/graphics_view.h>
#include <torvane/levels.h>
#include <torvane/temp_graphics.h>
#include <ui_snapshot.h>

#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <sstream>

namespace ui_graphics_picture_test {

class GraphicsPictureTest : public UiTest {
protected:
    // The host's events, temporary graphics, geometry and windows are state shared between tests,
    // so they are reset here before the base fixture resets the window layer beneath them.
    void TearDown() override
    {
        host::events::reset();
        host::temp_graphics::reset();
        host::reset_geometry();
        host::ui::reset();
        UiTest::TearDown();
    }
    // The record starts zeroed and gets only the fields of a line. The caller picks the id, which
    // the dump later reports as "entity".
    static void add_line(int id, int level, unsigned char colour, P3D start, P3D end)
    {
        ent record{};
        record.h.type = host::entity_line;
        record.h.id = id;
        record.h.level = level;
        record.h.color = colour;
        record.u.ln.start = start;
        record.u.ln.end = end;
        host::insert_entity(record);
    }
};

TEST_F(GraphicsPictureTest, VisibleGeometryAndTemporaryGraphicsInTheirColoursThroughTheMapping)
{
    host::ui::set_graphics_rect({0, 0, 400, 300});
    const SIZE client = get_CurrentGraphicsView()->GetClientSize();
    host::events::set_work_center(10, 0);
    // Half a unit per pixel about the centre (10, 0): x = 10 falls on the middle column and x = 30
    // lies (30 - 10) / 0.5 = 40 pixels to its right.
    host::events::set_view_mapping(0.5);
    add_line(1, 7, 10, {10, 0, 0}, {30, 0, 0});  // from the centre 40 pixels to the right
    add_line(2, 8, 9, {0, 0, 0}, {5, 5, 0});
    set_level_visible(8, false);
    // Both ends have the centre's x, so the line is vertical; y = 10 and y = 20 lie 20 and 40
    // pixels above the middle.
    GrTempAddLine({{10, 10, 0}, {10, 20, 0}});
    // The 1 is the number of the temporary line just added, which the dump reports as "temporary".
    GrTempSetColor(1, 176);

    Json::Value dump;
    std::istringstream in(ui::dump_graphics_json());
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &dump, nullptr));
    ASSERT_EQ(dump["items"].size(), 2u) << "the hidden level's line is left out";
    const Json::Value& line = dump["items"][0];
    EXPECT_EQ(line["kind"], "line");
    EXPECT_EQ(line["entity"], 1);
    EXPECT_EQ(line["colour"], 10);
    EXPECT_EQ(line["level"], 7);
    // The middle comes from the client size the view reports, not from the 400 x 300 given above,
    // which need not be equal to it.
    const int cx = client.cx / 2, cy = client.cy / 2;
    EXPECT_EQ(line["points"][0][0].asInt(), cx);
    EXPECT_EQ(line["points"][0][1].asInt(), cy);
    EXPECT_EQ(line["points"][1][0].asInt(), cx + 40);
    const Json::Value& temporary = dump["items"][1];
    EXPECT_EQ(temporary["kind"], "temporary_line");
    EXPECT_EQ(temporary["temporary"], 1);
    EXPECT_EQ(temporary["colour"], 176);
    EXPECT_EQ(temporary["points"][1][1].asInt(), cy - 40) << "y upwards";

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "graphics_picture_test.png";
    ASSERT_TRUE(ui::write_graphics_png(file.string()));
    const png_image image = read_png(file.string());
    // The picture is already in memory, so the file can go before the checks and a failing one
    // leaves nothing behind.
    std::filesystem::remove(file);
    EXPECT_EQ(image.width, client.cx);
    // Both samples are midpoints, clear of the line ends: the entity runs from cx to cx + 40, the
    // temporary line from cy - 20 to cy - 40.
    EXPECT_EQ(image.at(cx + 20, cy), 0x00FF00u) << "green, colour 10";
    EXPECT_EQ(image.at(cx, cy - 30), 0xFF0000u) << "red, colour 176";
    // These are COLORREF values with red in the low byte, unlike the picture's 0xRRGGBB pixels,
    // hence RGB() here.
    EXPECT_EQ(host::ui::colour_of(8), RGB(55, 55, 55));
    EXPECT_EQ(host::ui::colour_of(9), RGB(0, 0, 255));
    EXPECT_EQ(host::ui::colour_of(14), RGB(255, 255, 0));
}

}  // namespace ui_graphics_picture_test
