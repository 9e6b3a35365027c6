/*
 * Pins down the toolpath data itself, apart from the measuring cycles: default values, the exact
 * JSON text, the points shown for an entity, and what a copy shares with its source. Entities are
 * made directly and added to sections, so no feedrate or distance check of the cycles takes part.
 */
#include "toolpath_fixture.h"

#include <json/value.h>
#include <json/writer.h>

#include <memory>

namespace toolpath_model_test {

using namespace toolpath_testing;
namespace te = probing::toolpath_entity;

// Empty indentation puts the text on one line. JsonCpp writes object members sorted by key, so the
// expected strings are alphabetical whatever order to_json fills them in.
std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

TEST(ToolpathModel, NewToolpathHasNoToolUnsetFeedratesAndNoSections)
{
    const toolpath path;
    EXPECT_TRUE(path.tool.id == Hvn::Tool::TlID::EmptyID);
    // Unset is -2, not 0; the cycles treat both as not specified.
    EXPECT_EQ(path.feedrate, -2.0);
    EXPECT_EQ(path.meas_feedrate, -2.0);
    Json::Value object;
    path.to_json(object);
    EXPECT_EQ(compact(object), R"({"feedrate":-2.0,"meas_feedrate":-2.0,"sections":[]})");
}

TEST(ToolpathModel, JsonWritesSectionsAndEveryEntityKind)
{
    toolpath path;
    path.feedrate = 800;
    path.meas_feedrate = 120;
    toolpath::section& first = path.sections.emplace_back();
    first.section_id = 3;
    first.plane_id = 1;
    first.wcs_id = 2;
    first.is_active = true;
    first.add_entity(std::make_shared<te::rapid>(vector_3d(1, 2, 3)));
    first.add_entity(std::make_shared<te::linear>(vector_3d(1, 2, 0), 800));
    first.add_entity(std::make_shared<te::circular>(vector_3d(0, 4, 0), vector_3d(0, 2, 0), true, 800));
    first.add_entity(std::make_shared<te::measurement>(vector_3d(5, 0, 0), vector_3d(1, 0, 0), 120));
    // Repeats section_id 3 to show that sections with the same id stay separate.
    path.sections.emplace_back().section_id = 3;

    Json::Value object;
    path.to_json(object);
    // A section without entities writes null, while a toolpath without sections writes an empty
    // array. Readers of this text must accept both. Plane and wcs ids that were not set are -1.
    EXPECT_EQ(compact(object),
              R"({"feedrate":800.0,"meas_feedrate":120.0,"sections":[)"
              R"({"entities":[)"
              R"({"position":{"x":1.0,"y":2.0,"z":3.0},"type":1},)"
              R"({"feedrate":800.0,"position":{"x":1.0,"y":2.0,"z":0.0},"type":2},)"
              R"({"ccw":true,"center":{"x":0.0,"y":2.0,"z":0.0},"feedrate":800.0,"position":{"x":0.0,"y":4.0,"z":0.0},"type":3},)"
              R"({"direction":{"x":1.0,"y":0.0,"z":0.0},"feedrate":120.0,"position":{"x":5.0,"y":0.0,"z":0.0},"type":4}],)"
              R"("is_active":true,"plane_id":1,"section_id":3,"wcs_id":2},)"
              R"({"entities":null,"is_active":false,"plane_id":-1,"section_id":3,"wcs_id":-1}]})");
}

// The arguments are the radius and the tip flag. A display point of a touch backs off by the
// radius against the direction, 10 - 2 = 8, and the flag also lowers z, 5 - 2 = 3. A tip point is
// lowered whatever the flag says. A rapid has no direction, so just its z changes.
TEST(ToolpathModel, DisplayAndTipPoints)
{
    const te::measurement touch({10, 0, 5}, {1, 0, 0}, 120);
    expect_vector(touch.display_point(2, 0), {8, 0, 5}, "touch display, no tip");
    expect_vector(touch.display_point(2, 1), {8, 0, 3}, "touch display, tip");
    expect_vector(touch.tip_point(2, 0), {8, 0, 3}, "touch tip point, no tip");
    expect_vector(touch.tip_point(2, 1), {8, 0, 3}, "touch tip point, tip");

    const te::rapid rapid({0, 0, 5});
    expect_vector(rapid.display_point(2, 0), {0, 0, 5}, "rapid display, no tip");
    expect_vector(rapid.display_point(2, 1), {0, 0, 3}, "rapid display, tip");
    expect_vector(rapid.tip_point(2, 0), {0, 0, 3}, "rapid tip point, no tip");
    expect_vector(rapid.tip_point(2, 1), {0, 0, 3}, "rapid tip point, tip");
}

// The second section meets both conditions from the start, yet the result stays zero: later
// sections don't stand in for the first.
TEST(ToolpathModel, StartPointNeedsTwoEntitiesAndAPlaneInTheFirstSection)
{
    toolpath path;
    expect_vector(path.first_display_point(), {}, "no section");

    toolpath::section& first = path.sections.emplace_back();
    first.plane_id = 1;
    first.tool.diameter = 6;
    first.add_entity(std::make_shared<te::measurement>(vector_3d(10, 0, 5), vector_3d(1, 0, 0), 120));
    toolpath::section& second = path.sections.emplace_back();
    second.plane_id = 1;
    second.add_entity(std::make_shared<te::rapid>(vector_3d(1, 1, 1)));
    second.add_entity(std::make_shared<te::rapid>(vector_3d(2, 2, 2)));
    expect_vector(path.first_display_point(), {}, "one entity in the first section");

    // Fetched again through front(), because emplace_back may have moved the section that first
    // refers to.
    path.sections.front().add_entity(std::make_shared<te::rapid>(vector_3d(0, 0, 9)));
    // The touch at x = 10 is shown at 10 - 6 / 2 = 7.
    expect_vector(path.first_display_point(), {7, 0, 5}, "first entity with the first section's radius");

    path.sections.front().plane_id = -1;
    expect_vector(path.first_display_point(), {}, "first section without a plane");
}

// Copying a toolpath copies the section list but only the pointers to the entities. Changing an
// entity through one copy therefore changes the other as well.
TEST(ToolpathModel, CopiesShareTheirEntities)
{
    toolpath path;
    path.sections.emplace_back().add_entity(std::make_shared<te::rapid>(vector_3d(1, 2, 3)));
    const toolpath copy = path;
    path.sections.front().entities.front()->position = {4, 5, 6};
    expect_vector(copy.sections.front().entities.front()->position, {4, 5, 6}, "shared entity");
}

}  // namespace toolpath_model_test
