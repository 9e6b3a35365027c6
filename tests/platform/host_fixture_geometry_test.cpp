/*
 * Checks how a JSON document turns into host geometry and back. A test writes its text to a folder
 * of its own, host::load_document reads it into global host state, and the checks read that state
 * through host and Hvn calls. The round trips save, reset, load and save again, comparing record
 * bytes and file text. Faulty documents come from geometry_document by swapping one piece of text,
 * and the refusal must name the file and the JSON path. Since the state is global, the load has to
 * come before the checks that rely on it.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/levels.h>
#include <torvane/main_attributes.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace host_fixture_geometry_test {

namespace fs = std::filesystem;

// The ids left out here matter: the line gets 11 after the point's 10, the surface 21 after the
// arc's 20, and B-C gets 41 after 40. Plane 9 gives no view, but its matrix equals that of view 8,
// a turn of 30 degrees (cos 30 = 0.866, sin 30 = 0.5), so it is matched to that view. The fault
// cases search this text for exact pieces, so a change of spacing or key order can break them.
const char* const geometry_document = R"({
  "host": {"user_folder": "user", "metric": false, "main_color": 7, "main_level": 3,
           "main_attributes": {"width": 1.5, "style": 2, "point_style": 1}},
  "levels": [{"number": 3, "name": "Main"}, {"number": 74627462, "name": "PROBING DATA - DO NOT DELETE", "visible": false}],
  "views": [{"number": 8, "matrix": [[0.8660254037844387, 0.5, 0], [-0.5, 0.8660254037844387, 0], [0, 0, 1]]}],
  "planes": [
    {"id": 1, "name": "Top", "view": 1, "active": ["tool", "construction", "wcs"]},
    {"id": 5, "name": "Right", "view": 5},
    {"id": 9, "name": "Turned", "second_name": "C30", "matrix": [[0.8660254037844387, 0.5, 0], [-0.5, 0.8660254037844387, 0], [0, 0, 1]],
     "origin": [10, 0, 0], "work_offset": 2, "mill_turn": true, "active": ["graphics"]}
  ],
  "surfaces": [
    {"name": "floor", "kind": "plane", "origin": [0, 0, 0], "u_axis": [1, 0, 0], "v_axis": [0, 1, 0], "u": [0, 100], "v": [0, 50]},
    {"name": "bore", "kind": "cylinder", "reversed": true, "origin": [0, 0, 0], "axis": [0, 0, 1], "start_direction": [1, 0, 0],
     "radius": 5, "angles": [0, 360], "length": [-20, 0]}
  ],
  "entities": [
    {"type": "point", "id": 10, "position": [1, 2, 3]},
    {"type": "line", "start": [0, 0, 0], "end": [10, 0, 0], "color": 4, "level": 3},
    {"type": "arc", "id": 20, "view": 8, "centre": [5, 5, 0], "radius": 2.5, "start_angle": 30, "sweep": 90},
    {"type": "surface", "surface": "floor"},
    {"type": "solid", "id": 30, "body_tag": 500, "faces": [{"tag": 1, "surface": "bore"}, {"tag": 2, "surface": "floor"}],
     "edges": [{"tag": 3, "type": "line", "start": [0, 0, 0], "end": [100, 0, 0]},
               {"tag": 4, "type": "arc", "view": 1, "centre": [0, 0, 0], "radius": 5, "start_angle": 0, "sweep": 360}]}
  ],
  "axis_combinations": [{"id": 40, "name": "A-C"}, {"name": "B-C"}]
})";

class HostGeometryFixture : public HostGeometry {
protected:
    void SetUp() override
    {
        HostGeometry::SetUp();
        folder_ = fs::temp_directory_path() /
                  ("torvane-geometry-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        HostGeometry::TearDown();
    }

    // Writes the bytes without newline translation. The temporary stream is destroyed at the end
    // of its statement, so the file is flushed and closed before the path is returned.
    fs::path write(const std::string& name, const std::string& text) const
    {
        const fs::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The message of the refusal, or "" when the document loads.
    std::string refusal(const std::string& text) const
    {
        try {
            host::load_document(write("fault.json", text));
        } catch (const host::document_error& error) {
            return error.what();
        }
        return "";
    }

    // Every listed record without its list entry, in list order.
    static std::vector<ent> listed_records()
    {
        std::vector<ent> records;
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
            ent& copy = records.emplace_back(entry->e);
            // The list entry pointer is an address that can differ from load to load, and a byte
            // comparison of two loads would fail on it. Only the copy is cleared.
            copy.h.eptr = nullptr;
        }
        return records;
    }

    fs::path folder_;
};

// Replaces the first match and leaves later ones: "surface": "floor"} stands in entities[3] and
// again in a face of the solid, and it is the entity that changes. A piece that is not found is
// reported as a test failure and the text comes back unchanged, so a case cannot go stale
// unnoticed when the document is edited.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(HostGeometryFixture, LoadsEverySection)
{
    host::load_document(write("doc.json", geometry_document));

    // A relative user_folder is resolved against the folder of the document, not the working
    // directory.
    EXPECT_EQ(host::settings().user_folder, (folder_ / "user").wstring());
    EXPECT_FALSE(host::settings().metric);
    EXPECT_EQ(main_color, 7);
    EXPECT_EQ(main_level, 3);
    EXPECT_EQ(main_attrib.width, 1.5);

    EXPECT_EQ(GetLevelNumbersByName(L"PROBING DATA - DO NOT DELETE"), (std::vector<int>{74627462}));
    EXPECT_FALSE(host::levels()[1].visible);
    EXPECT_TRUE(host::levels()[0].visible);

    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    // The planes of the document replace the seven that stand after a refused load; they are not
    // added to them.
    EXPECT_EQ(host::planes_control::planes().size(), 3u);
    const Plane* turned = planes.GetPlanePtrByID(9);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetViewNo(), 8) << "the view of its matrix";
    EXPECT_EQ(turned->GetWorkOffset(), 2);
    EXPECT_TRUE(turned->values().mill_turn);
    EXPECT_EQ(planes.GetActivePlane(2).GetLongID(), 9);
    for (int type : {0, 1, 3})
        EXPECT_EQ(planes.GetActivePlane(type).GetLongID(), 1);

    // Axis combinations become records in the same list as the entities, after them and with ids
    // from the same sequence.
    EXPECT_EQ(listed_ids(), (std::vector<int>{10, 11, 20, 21, 30, 40, 41}));
    const ent& point = host::find_entity(10)->e;
    EXPECT_EQ(point.h.color, 7) << "the main colour by default";
    EXPECT_EQ(point.u.pt.position.z, 3);
    EXPECT_EQ(host::find_entity(11)->e.h.color, 4);
    const ent& arc = host::find_entity(20)->e;
    EXPECT_EQ(arc.u.arc.view, 8);
    // The document gives degrees, the record holds radians: 30 becomes pi/6 and the sweep of 90
    // becomes pi/2.
    EXPECT_NEAR(arc.u.arc.start_angle, std::numbers::pi / 6, 1e-15);
    EXPECT_NEAR(arc.u.arc.sweep, std::numbers::pi / 2, 1e-15);
    const ent& solid = host::find_entity(30)->e;
    ASSERT_EQ(solid.u.solid.face_count, 2);
    // A tag in the record is the body tag plus the tag in the document: 500 + 1 = 501 for the
    // first face, 500 + 3 = 503 for the first edge.
    EXPECT_EQ(solid.u.solid.faces[0].tag, 501);
    EXPECT_EQ(solid.u.solid.faces[0].surface.kind, host::surface_cylinder);
    EXPECT_EQ(solid.u.solid.faces[0].surface.flags, host::surface_reversed);
    // The u range of a cylinder is an angle, so 360 degrees become 2 pi; for the plane below, u is
    // a length and 100 stays 100.
    EXPECT_NEAR(solid.u.solid.faces[0].surface.umax, 2 * std::numbers::pi, 1e-15);
    EXPECT_EQ(solid.u.solid.faces[1].surface.umax, 100);
    ASSERT_EQ(solid.u.solid.edge_count, 2);
    EXPECT_EQ(solid.u.solid.edges[0].tag, 503);
    EXPECT_EQ(solid.u.solid.edges[0].type, host::entity_line);
    EXPECT_EQ(solid.u.solid.edges[0].curve.ln.end.x, 100);
    EXPECT_EQ(solid.u.solid.edges[1].tag, 504);
    EXPECT_EQ(solid.u.solid.edges[1].type, host::entity_arc);
    EXPECT_EQ(solid.u.solid.edges[1].curve.arc.radius, 5);
    EXPECT_NEAR(solid.u.solid.edges[1].curve.arc.sweep, 2 * std::numbers::pi, 1e-15);
    const ent& combination = host::find_entity(41)->e;
    EXPECT_EQ(combination.h.association, host::association_axis_combination);
    EXPECT_EQ(host::get_text_field(&combination, 104, 128), L"B-C");
}

TEST_F(HostGeometryFixture, SavedDocumentLoadsAsTheSameDocument)
{
    host::load_document(write("doc.json", geometry_document));
    // What the add-in adds: an associated record and a point stored through the host.
    store_associated(77, 123);
    store_point({0.1, 0.2, 0.3});
    const std::vector<ent> before = listed_records();
    const fs::path saved = folder_ / "saved.json";
    host::save_document(saved);

    // After the reset, the records compared below can come only from the file.
    host::reset_document();
    host::load_document(saved);
    const std::vector<ent> after = listed_records();
    ASSERT_EQ(after.size(), before.size());
    // memcmp covers whole records, padding and unused union bytes included, so a byte that the
    // file format drops shows up here.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&before[i], &after[i], sizeof(ent)), 0) << "record " << before[i].h.id;
    EXPECT_EQ(host::planes_control::active(2), 9);
    EXPECT_EQ(host::views().size(), 8u);

    const fs::path again = folder_ / "again.json";
    host::save_document(again);
    // Saving what was loaded must give the same text again, so repeated saves do not drift, for
    // instance through the conversion between degrees and radians.
    EXPECT_EQ(read(again), read(saved));
    const std::string text = read(saved);
    EXPECT_NE(text.find("\"start_angle\" : 30"), std::string::npos) << "angles stay readable in degrees";
    EXPECT_NE(text.find("\"record\""), std::string::npos) << "the associated record is kept raw";
    EXPECT_NE(text.find("\"edges\""), std::string::npos) << "a solid with edges stays readable";
}

TEST_F(HostGeometryFixture, FaultsNameTheFileAndTheJsonPath)
{
    struct Case {
        std::string from, to;
        std::string path;
    };
    // Indexes in the paths count from zero. Some cases show rules that reach across values: the
    // role wcs is held by plane 1 and cannot go to plane 9 too, an axis combination cannot take id
    // 30 of the solid, and the faces and edges of a solid share one set of tags, so an edge with
    // tag 2 clashes with the second face.
    const Case cases[] = {
        {R"("view": 8, "centre")", R"("view": 12, "centre")", "$.entities[2].view"},
        {R"("id": 10, "position")", R"("id": 10, "colour": 1, "position")", "$.entities[0].colour"},
        {R"("position": [1, 2, 3])", R"("position": [1, 2])", "$.entities[0].position"},
        {R"("surface": "floor"})", R"("surface": "ceiling"})", "$.entities[3].surface"},
        {R"({"number": 8, "matrix")", R"({"number": 3, "matrix")", "$.views[0].number"},
        {R"("name": "Right", "view": 5)", R"("name": "Right", "view": 15)", "$.planes[1].view"},
        {R"("active": ["graphics"])", R"("active": ["wcs"])", "$.planes[2].active[0]"},
        {R"("type": "line", "start")", R"("type": "line", "id": 10, "start")", "$.entities[1].id"},
        {R"("kind": "plane", "origin")", R"("kind": "sphere", "origin")", "$.surfaces[0].kind"},
        {R"("radius": 5, "angles")", R"("radius": 5, "u": [0, 1], "angles")", "$.surfaces[1].u"},
        {R"("main_color": 7)", R"("main_color": 700)", "$.host.main_color"},
        {R"({"id": 40, "name": "A-C"})", R"({"id": 30, "name": "A-C"})", "$.axis_combinations[0].id"},
        {R"({"type": "point", "id": 10, "position": [1, 2, 3]})", R"({"record": "AAAA"})", "$.entities[0].record"},
        {R"({"tag": 3, "type": "line")", R"({"tag": 2, "type": "line")", "$.entities[4].edges[0].tag"},
        {R"({"tag": 4, "type": "arc")", R"({"tag": 3, "type": "arc")", "$.entities[4].edges[1].tag"},
        {R"({"tag": 3, "type": "line")", R"({"tag": 3, "type": "spline")", "$.entities[4].edges[0].type"},
        {R"("radius": 5, "start_angle": 0)", R"("start_angle": 0)", "$.entities[4].edges[1].radius"},
        {R"("end": [100, 0, 0])", R"("end": [100, 0, 0], "view": 1)", "$.entities[4].edges[0].view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string message = refusal(replaced(geometry_document, c.from, c.to));
        // The colon after the path ends it, so a longer path that merely starts with the expected
        // one does not match.
        EXPECT_NE(message.find((folder_ / "fault.json").string() + ": " + c.path + ": "), std::string::npos) << message;
        EXPECT_EQ(host::entity_count(), 0u) << "nothing half loaded";
        EXPECT_EQ(host::planes_control::planes().size(), 7u);
    }
}

TEST_F(HostGeometryFixture, RawRecordsAreTakenByteForByte)
{
    ent record = blank(host::entity_associated);
    record.h.association = 2;
    record.h.owner = 12;
    record.h.id = 55;
    record.h.sub_type = 9;
    record.u.bytes[1567] = 0x5A;
    host::insert_entity(record);
    const fs::path saved = folder_ / "raw.json";
    host::save_document(saved);

    host::reset_document();
    host::load_document(saved);
    ASSERT_EQ(host::entity_count(), 1u);
    ent scratch{};
    const std::vector<ent_tp> owned = GetAllTpEntities(12, &scratch, true);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].h.sub_type, 9);
    EXPECT_EQ(owned[0].data[1567], 0x5A);
    EXPECT_EQ(store_point({0, 0, 0})->e.h.id, 56) << "later ids follow the loaded ones";

    // 12000 bytes are 16000 base64 digits.
    std::string text = read(saved);
    const std::size_t at = text.find("\"record\" : \"") + std::string("\"record\" : \"").size();
    // Cuts the digits down to 16000 and keeps the closing quote, so the JSON stays well formed.
    // 16000 is a multiple of four and still valid base64, so the refusal is about the length: the
    // full 12208 bytes take 16280 digits.
    text.erase(at + 16000, text.find('"', at) - (at + 16000));
    EXPECT_NE(refusal(text).find("$.entities[0].record: expected 12208 bytes, not 12000"), std::string::npos)
        << refusal(text);
}

}  // namespace host_fixture_geometry_test
