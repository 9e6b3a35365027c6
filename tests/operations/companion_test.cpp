/*
 * Checks how a probing operation is carried over to its companion, a second operation record in
 * the host's database. Three layers are tested in turn: writing a toolpath as point records owned
 * by the companion, synchronising the companion's fields, and regenerating, which does both and
 * makes a deleted companion again. The two operations find each other through the link text stored
 * in their records. Synchronising also depends on shared state, namely the application's current
 * operation, its settings and the tool library, so the fixtures build on each other and set this
 * up before an operation is created.
 */
#include "companion_fixture.h"
#include "operations/companion.h"
#include "operations/operation_creation.h"
#include "operations/operation_link.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/output/toolpath.h"

#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <torvane/record_fields.h>

#include <json/value.h>

#include <cmath>
#include <memory>
#include <vector>

namespace companion_test {

using namespace probing::cam;
namespace te = probing::toolpath_entity;
using utility::vector_3d;

// Positions pass through plane matrices and, for arcs, sine and cosine, so they are compared
// within this distance and not exactly.
constexpr double tolerance = 1e-9;

// The fields of one companion toolpath record.
struct point_record {
    ent_tp entity;

    // The offset counts bytes from the start of the record's data, and T must have the exact type
    // stored there: a wrong width would read neighbouring fields without any error.
    template <class T>
    T at(std::size_t offset) const
    {
        return host::get_field<T>(entity.data, offset);
    }
    vector_3d position() const { return {at<double>(64), at<double>(72), at<double>(80)}; }
};

// The text is needed to tell points apart, since a failure is reported at the lines in here and
// not at the caller's.
void expect_near(const vector_3d& actual, const vector_3d& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    EXPECT_NEAR(actual.z(), expected.z(), tolerance) << what;
}

class Companion : public CompanionFixture {
protected:
    // The base fixture comes first because it puts the probe into the tool library. Mill-turn mode
    // is on before any test calls create(), whose operations are expected to have a companion.
    void SetUp() override
    {
        CompanionFixture::SetUp();
        std::vector<Plane> planes = host::standard_planes();
        host::plane_values turned;
        turned.id = 8;
        turned.name = L"Turned";
        // The rows are the plane's axes in world coordinates: local X runs along world Y and local
        // Y along world -X. With the origin below, local (5, 0, 7) lies at world (1, 7, 10).
        turned.matrix = Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        turned.origin = P3D{1, 2, 3};
        planes.emplace_back(turned);
        // The list is replaced as a whole; it starts from the standard planes so that plane 1,
        // which other tests use, is still there.
        host::planes_control::set_planes(planes);
        app().mill_turn = true;
    }

    // A probing operation with its companion, made as the new-operation command makes it.
    std::shared_ptr<probing::operation> create(bool with_cycle = true)
    {
        // The id -1 is only a start value; after the creation below, made->id is the id of the
        // host record. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in
        // a function that returns a value.
        auto made = std::make_shared<probing::operation>(-1);
        EXPECT_TRUE(made->CreateCycleProbingOperation(0));
        made->tool.id = probe_id;
        if (with_cycle) {
            made->insert_cycle(double_control::make_cycle(L"double_point"));
            // Building the toolpath needs a plane: with plane 0 the companion gets no points.
            made->current_cycle()->plane_id_ = 1;
        }
        return made;
    }
    // Reads the link stored in the probing operation's record on each call, so after a
    // regeneration it gives the new companion and not a remembered id.
    static int companion_of(int probing_id)
    {
        return OperationLinkId(ReadOperationLinkJson(probing_id), "dummy_id");
    }
    // Makes the operation the application's current probing operation.
    static void make_current(const std::shared_ptr<probing::operation>& made)
    {
        // Both steps are needed: the list holds the operation and the id selects it. Until this is
        // called, synchronising finds no current operation and leaves the fields that depend on
        // one alone.
        app().operation_manager.operations.push_back(made);
        app().operation_manager.current_id = made->id;
    }

    // Returns copies in the order in which the records were written; the tests rely on that order
    // when they pick points by index.
    static std::vector<point_record> points_of(int companion_id)
    {
        ent scratch;
        std::vector<point_record> points;
        for (const ent_tp& entity : GetAllTpEntities(companion_id, &scratch, true))
            points.push_back({entity});
        return points;
    }

    // The association 26 makes the entity count as an axis combination. Any other value gives an
    // entity that has the name but is never chosen as the combination.
    static int add_axis_combination(const std::wstring& name, std::int32_t association = 26)
    {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.association = association;
        host::set_text(record.u.axis.name, name);
        return host::insert_entity(record)->e.h.id;
    }
};

// A section whose tool has radius 3.
toolpath::section& add_section(toolpath& path, int plane)
{
    toolpath::section& section = path.sections.emplace_back();
    section.plane_id = plane;
    // Half of this, 3, is how far a tip point lies below the programmed point along the plane's Z,
    // so a rapid to height 10 is recorded at 7.
    section.tool.diameter = 6;
    return section;
}

// Stands for a kind of entity that the companion's toolpath does not record; it must be skipped
// without a gap or an error.
class OtherEntity : public te::base {
public:
    OtherEntity() : base(9, vector_3d(1, 1, 1)) {}
};

TEST_F(Companion, EachMoveGivesOneRecordOfItsTipPointInWorldCoordinates)
{
    const int probing_id = CreateProbingHostOperation();
    const int companion_id = CreateCompanionHostOperation();
    const unsigned char stamp[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight different bytes, so that the check of every point's data at offset 32 also notices a
    // shortened or reordered copy. They must be in the companion's record before the toolpath is
    // written.
    std::memcpy(reinterpret_cast<unsigned char*>(record(companion_id)) + 4280, stamp, sizeof stamp);
    toolpath path;
    toolpath::section& section = add_section(path, 8);
    section.add_entity(std::make_shared<te::rapid>(vector_3d(0, 0, 10)));
    section.add_entity(std::make_shared<te::linear>(vector_3d(0, 0, 2), 500));
    section.add_entity(std::make_shared<OtherEntity>());
    section.add_entity(std::make_shared<te::measurement>(vector_3d(0, 5, 0), vector_3d(0, 1, 0), 250));

    WriteCompanionToolpath(probing_id, companion_id, path);
    const std::vector<point_record> points = points_of(companion_id);
    // Four entities give three records because OtherEntity is left out. The check is an ASSERT
    // since the lines below index into the points.
    ASSERT_EQ(points.size(), 3u);
    // Plane 8: local (a, b, c) lies at world (1 - b, 2 + a, 3 + c).
    expect_near(points[0].position(), {1, 2, 10}, "rapid: its tip point");
    expect_near(points[1].position(), {1, 2, 2}, "linear");
    // The point (0, 5, 0) is lowered by the radius to (0, 5, -3), then moved back by the radius
    // against (0, 1, 0) to (0, 2, -3), which plane 8 puts at (1 - 2, 2 + 0, 3 - 3).
    expect_near(points[2].position(), {-1, 2, 0}, "measurement: lowered, then back along its direction");
    // A rapid has feed 0 and the feedrate -1; moves at a programmed feed have 1 and their own
    // value.
    const double feed[] = {0.0, 1.0, 1.0};
    const double feedrate[] = {-1.0, 500.0, 250.0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const point_record& p = points[i];
        EXPECT_EQ(p.at<double>(128), feed[i]) << i;
        EXPECT_EQ(p.at<double>(288), feedrate[i]) << i;
        EXPECT_EQ(p.entity.h.type, host::entity_associated);
        EXPECT_EQ(p.entity.h.association, 2);
        EXPECT_EQ(p.entity.h.owner, companion_id);
        EXPECT_EQ(p.at<std::int32_t>(0), companion_id);
        EXPECT_EQ(p.at<std::int32_t>(4), probing_id) << "the probing operation entity's id";
        EXPECT_EQ(p.at<std::int32_t>(8), 0);
        EXPECT_EQ(p.at<std::int32_t>(12), host::entity_operation);
        EXPECT_EQ(p.at<std::int32_t>(16), 16) << "the probing record's type";
        EXPECT_EQ(p.at<std::int32_t>(20), 0);
        EXPECT_EQ(p.at<std::int64_t>(24), probing_id) << "the entity's key";
        EXPECT_EQ(std::memcmp(p.entity.data + 32, stamp, sizeof stamp), 0);
        EXPECT_EQ(p.at<std::int16_t>(40), 1);
    }
}

// An arc takes its radius and start angle from the point before it, and this start is forgotten
// when a new section begins. The second arc therefore starts at the origin and not at the end of
// the first.
TEST_F(Companion, ArcsArePointsADegreeApartFromThePreviousTipPointOrTheOrigin)
{
    const int probing_id = CreateProbingHostOperation();
    const int companion_id = CreateCompanionHostOperation();
    toolpath path;
    toolpath::section& first = add_section(path, 8);
    first.add_entity(std::make_shared<te::rapid>(vector_3d(5, 0, 10)));
    first.add_entity(std::make_shared<te::circular>(vector_3d(0, 5, 10), vector_3d(0, 0, 10), true, 300));
    toolpath::section& second = add_section(path, 1);
    second.add_entity(std::make_shared<te::circular>(vector_3d(2, 2, 3), vector_3d(2, 0, 3), false, 100));

    WriteCompanionToolpath(probing_id, companion_id, path);
    const std::vector<point_record> points = points_of(companion_id);
    // One rapid and two quarter circles; each arc has 91 points because both its 0° and its 90°
    // end are written. Index 0 is the rapid, 1 to 91 the first arc and 92 to 182 the second.
    ASSERT_EQ(points.size(), 1u + 91u + 91u);
    // Counter-clockwise from the rapid's tip point (5, 0, 7) to (0, 5, 7) about (0, 0, 10):
    // the points lie at the centre's height.
    expect_near(points[1].position(), {1, 7, 13}, "arc start, plane 8");
    // One degree on, the local point is (5 cos 1°, 5 sin 1°, 10), and plane 8 turns local Y into
    // world -X.
    expect_near(points[2].position(), {1 - 5 * std::sin(M_PI / 180), 2 + 5 * std::cos(M_PI / 180), 13}, "+1°");
    expect_near(points[91].position(), {-4, 2, 13}, "arc end, plane 8");
    EXPECT_EQ(points[1].at<double>(128), 1.0);
    EXPECT_EQ(points[1].at<double>(288), 300.0);
    // Clockwise, opening its section: from the origin (180° about (2, 0)) down to 90°.
    expect_near(points[92].position(), {0, 0, 3}, "arc start at the origin");
    // Clockwise means a falling angle: the second point is at 179°, so x is 2 - 2 cos 1° and y is
    // 2 sin 1°. Plane 1 leaves the coordinates as they are.
    expect_near(points[93].position(), {2 - 2 * std::cos(M_PI / 180), 2 * std::sin(M_PI / 180), 3}, "-1°");
    expect_near(points.back().position(), {2, 2, 3}, "arc end");
    EXPECT_EQ(points.back().at<double>(288), 100.0);
}

// With the flag set the centre drops from 10 to 7, the height of the rapid's tip point, so rapid
// and arc join without a step. Without it the arc stays at 10, as in the test before.
TEST_F(Companion, TheTipFlagLowersTheArcCentre)
{
    probing_app()->controller->shift_by_stylus_radius = true;
    const int probing_id = CreateProbingHostOperation();
    const int companion_id = CreateCompanionHostOperation();
    toolpath path;
    toolpath::section& section = add_section(path, 1);
    section.add_entity(std::make_shared<te::rapid>(vector_3d(5, 0, 10)));
    section.add_entity(std::make_shared<te::circular>(vector_3d(0, 5, 10), vector_3d(0, 0, 10), true, 300));

    WriteCompanionToolpath(probing_id, companion_id, path);
    const std::vector<point_record> points = points_of(companion_id);
    ASSERT_EQ(points.size(), 92u);
    expect_near(points[0].position(), {5, 0, 7}, "rapid");
    expect_near(points[1].position(), {5, 0, 7}, "arc start");
    expect_near(points.back().position(), {0, 5, 7}, "arc end");
}

TEST_F(Companion, WritingReplacesTheCompanionsRecordsAndNeedsTheCompanion)
{
    const int probing_id = CreateProbingHostOperation();
    const int companion_id = CreateCompanionHostOperation();
    // Apart from its type and owner this record is all zero, so it has 0 at offset 40. The 1 found
    // there later proves that the surviving point is the new one.
    ent old;
    std::memset(&old, 0, sizeof old);
    old.h.type = host::entity_associated;
    old.h.owner = companion_id;
    bool ok = false;
    store_ent_assoc(&old, nullptr, 2, &ok);
    ASSERT_TRUE(ok);
    toolpath path;
    add_section(path, 1).add_entity(std::make_shared<te::rapid>(vector_3d(0, 0, 10)));
    WriteCompanionToolpath(probing_id, companion_id, path);
    const std::vector<point_record> points = points_of(companion_id);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].at<std::int16_t>(40), 1);

    // No operation has the id after the companion's, as the companion was created last. The
    // unchanged count shows that no points are stored without an owner.
    const std::size_t listed = host::entity_count();
    WriteCompanionToolpath(probing_id, companion_id + 1, path);
    EXPECT_EQ(host::entity_count(), listed);
}

class SyncCompanion : public Companion {
protected:
    // The operation is created here but not made current; tests that need the fields of a current
    // operation call make_current themselves.
    void SetUp() override
    {
        Companion::SetUp();
        probing_operation = create();
        probing_id = probing_operation->id;
        companion_id = companion_of(probing_id);
        ASSERT_GT(companion_id, 0);
    }

    // Marks the companion's plane and axis fields so that untouched fields show.
    void mark_companion_fields()
    {
        // The values 99 and 77 are ones that no test using this helper expects synchronising to
        // write, so finding them afterwards means the field was not touched.
        operation& c = *record(companion_id);
        for (const std::size_t offset : host::companion_plane_field_offsets)
            host::set_field<std::int16_t>(&c, offset, 99);
        c.axis_combination_id = 77;
    }
    std::int16_t field(std::size_t offset) const { return host::get_field<std::int16_t>(record(companion_id), offset); }

    std::shared_ptr<probing::operation> probing_operation;
    int probing_id = -1;
    int companion_id = -1;
};

TEST_F(SyncCompanion, WritesLinkCommentToolAndPlanesOfTheCurrentOperation)
{
    make_current(probing_operation);
    probing_operation->host_flag = 6;
    probing_operation->mill_turn.axis_offset = 2;
    probing_operation->current_cycle()->plane_id_ = 8;
    probing_operation->current_cycle()->wcs_id = 3;
    // These fields start with values that synchronising must change, and the link text is wiped,
    // so that none of the checks below can pass on what creation left behind.
    record(companion_id)->new_mark = 1;
    record(companion_id)->flag_5806 = 1;
    std::memset(record(companion_id)->link_json, 0, sizeof record(companion_id)->link_json);
    const std::uint64_t stamp = record(companion_id)->change_stamp;

    ASSERT_TRUE(probing_operation->SyncCompanionOperation(companion_id, 4));
    const operation& c = *record(companion_id);
    EXPECT_EQ(link_text(companion_id), link_of(companion_id, probing_id));
    EXPECT_EQ(host::get_text(c.comment), L"Probing Operation " + std::to_wstring(probing_id));
    EXPECT_EQ(c.new_mark, 0);
    EXPECT_EQ(c.work_type, 4);
    EXPECT_EQ(c.host_flag, 6);
    EXPECT_EQ(c.flag_5806, 0);
    EXPECT_EQ(c.word_3162, 2);
    GUID guid{};
    // The record keeps the tool's id as raw bytes, so they are copied into a GUID before they are
    // compared.
    std::memcpy(&guid, c.tool_assembly, sizeof guid);
    EXPECT_EQ(Hvn::Tool::TlID(guid), probe_id);
    EXPECT_EQ(field(2264), 8);
    EXPECT_EQ(field(2440), 8);
    EXPECT_EQ(field(2616), 3);
    EXPECT_EQ(field(2306), 2);
    EXPECT_EQ(field(2482), 2);
    EXPECT_GT(c.change_stamp, stamp);
    EXPECT_EQ(cur_op.op_id, companion_id) << "regenerated last";
}

// Work type 1 gives mode 3, and 3, 4 and 5 give mode 2. For the others the 9 set before each call
// remains, which means that the mode was not written; the work type itself is stored in each case.
TEST_F(SyncCompanion, TheWorkTypeSetsTheCompanionsMode)
{
    const struct {
        int work_type;
        std::int16_t mode;
    } cases[] = {{1, 3}, {3, 2}, {4, 2}, {5, 2}, {2, 9}, {0, 9}, {6, 9}};
    for (const auto& c : cases) {
        record(companion_id)->word_3162 = 9;
        ASSERT_TRUE(probing_operation->SyncCompanionOperation(companion_id, c.work_type));
        EXPECT_EQ(record(companion_id)->word_3162, c.mode) << c.work_type;
        EXPECT_EQ(record(companion_id)->work_type, c.work_type);
    }
}

// Planes and axis fields come from the application's current operation, not from the one being
// synchronised. That one has a cycle on plane 1, yet with nothing current all the marks stay.
TEST_F(SyncCompanion, WithoutCurrentOperationOrCycleTheirFieldsStay)
{
    mark_companion_fields();
    ASSERT_TRUE(probing_operation->SyncCompanionOperation(companion_id, 5));
    for (const std::size_t offset : host::companion_plane_field_offsets)
        EXPECT_EQ(field(offset), 99) << offset;
    EXPECT_EQ(record(companion_id)->axis_combination_id, 77);

    // An operation without a cycle is now the current one: it supplies the axis offset and axis
    // combination, but the plane fields, which need a cycle, keep their marks.
    const auto without_cycle = create(false);
    make_current(without_cycle);
    without_cycle->mill_turn.axis_offset = 1;
    ASSERT_TRUE(probing_operation->SyncCompanionOperation(companion_id, 5));
    EXPECT_EQ(field(2264), 99);
    EXPECT_EQ(field(2440), 99);
    EXPECT_EQ(field(2616), 99);
    EXPECT_EQ(field(2306), 1);
    EXPECT_EQ(field(2482), 1);
    EXPECT_EQ(record(companion_id)->axis_combination_id, 0) << "the current operation's axis combination";
}

// The stored id is first resolved to a name, and the last combination of that name wins. If no
// entity has the id, the settings give the name for the axis offset; if they have none either, the
// stored id is written as it is, as with 999 and offset 3.
TEST_F(SyncCompanion, TheAxisCombinationFollowsItsNameOrTheSettingsForTheAxisOffset)
{
    make_current(probing_operation);
    const int first_a = add_axis_combination(L"A-side");
    const int plain_b = add_axis_combination(L"B-side", 0);
    const int b_side = add_axis_combination(L"B-side");
    const int second_a = add_axis_combination(L"A-side");
    app().settings.axis_combinations = {{L"A-side", 0}, {L"B-side", 1}};
    const struct {
        int stored;
        int axis_offset;
        int expected;
        const char* why;
    } cases[] = {
        {first_a, 0, second_a, "the last combination of that name"},
        {plain_b, 0, b_side, "an entity of the stored id names the combination"},
        {b_side, 0, b_side, "found by id"},
        {999, 1, b_side, "unknown id: the settings' combination of the axis offset"},
        {999, 0, second_a, "unknown id: the last entity of that name"},
        {999, 3, 999, "no combination for the axis offset"},
    };
    for (const auto& c : cases) {
        probing_operation->mill_turn.axis_combo = c.stored;
        probing_operation->mill_turn.axis_offset = c.axis_offset;
        ASSERT_TRUE(probing_operation->SyncCompanionOperation(companion_id, 5));
        EXPECT_EQ(record(companion_id)->axis_combination_id, c.expected) << c.why;
    }
}

TEST_F(SyncCompanion, FailsWithoutCompanionOrWithoutTheToolInTheLibrary)
{
    EXPECT_FALSE(probing_operation->SyncCompanionOperation(companion_id + 10, 5));
    EXPECT_NE(win32::debug_output().find(L"Operation::Save() - Operation is nullptr!\n"), std::wstring::npos);

    // The id is well formed but belongs to no tool in the library. The unchanged stamp below shows
    // that the companion's record was not saved in this case.
    probing_operation->tool.id = Hvn::Tool::TlID(std::wstring(L"{00000009-0000-0000-0000-000000000009}"));
    const std::uint64_t stamp = record(companion_id)->change_stamp;
    EXPECT_FALSE(probing_operation->SyncCompanionOperation(companion_id, 5));
    EXPECT_NE(win32::debug_output().find(L"Operation::Save() - Failed to save tool to operation!\n"),
              std::wstring::npos);
    EXPECT_EQ(record(companion_id)->change_stamp, stamp);
}

// Adds nothing to the fixture; it only groups the tests of regeneration under their own name.
class RegenerateCompanion : public SyncCompanion {};

TEST_F(RegenerateCompanion, WritesTheToolpathAndSynchronisesTheCompanion)
{
    // Regeneration takes the work type from the operation itself. It returns false here although
    // points and fields are both written, so the result does not tell whether there was work to
    // do.
    probing_operation->mill_turn.work_type = 3;
    EXPECT_FALSE(probing_operation->regenerate_companion());
    EXPECT_EQ(record_count(), 2);
    EXPECT_EQ(points_of(companion_id).size(), 4u) << "rapid, linear, touch, rapid of the point cycle";
    EXPECT_EQ(record(companion_id)->work_type, 3);
    EXPECT_EQ(host::get_text(record(companion_id)->comment), L"Probing Operation " + std::to_wstring(probing_id));
    // The points are stored under the companion alone; the probing operation gets none of its own.
    EXPECT_EQ(points_of(probing_id).size(), 0u);
}

TEST_F(RegenerateCompanion, ADeletedCompanionIsMadeAgainAndBothLinksNameIt)
{
    const int later = CreateProbingHostOperation();  // the new companion gets an id after it
    // A copy is passed to the deletion so that the argument does not point into the list from
    // which the record is being removed.
    operation doomed = *record(companion_id);
    char ok = 0;
    operation_manager(&doomed, 4, nullptr, &ok);
    ASSERT_EQ(ok, 1);

    // The probing operation's link still names the deleted id at this point. Regeneration has to
    // notice that no such record exists, make a new one and rewrite the link on both sides.
    probing_operation->regenerate_companion();
    const int remade = companion_of(probing_id);
    ASSERT_GT(remade, later);
    EXPECT_EQ(record(remade)->type, 19);
    EXPECT_EQ(link_text(probing_id), link_of(remade, probing_id));
    EXPECT_EQ(link_text(remade), link_of(remade, probing_id));
    EXPECT_EQ(points_of(remade).size(), 4u);
    EXPECT_EQ(record(remade)->new_mark, 0);
    // The probing operation, the later one and the remade companion; the deleted record is not
    // counted.
    EXPECT_EQ(record_count(), 3);
}

TEST_F(RegenerateCompanion, AFailedBuildStillSynchronisesAndNoLinkDoesNothing)
{
    // Plane 0 makes the build fail, so no points appear. The cleared mark shows that the fields
    // were synchronised all the same.
    probing_operation->current_cycle()->plane_id_ = 0;
    record(companion_id)->new_mark = 1;
    probing_operation->regenerate_companion();
    EXPECT_EQ(points_of(companion_id).size(), 0u);
    EXPECT_EQ(record(companion_id)->new_mark, 0);

    // An operation created in preview has no companion link. Preview is switched off again before
    // regenerating, so it is the absent link that stops the work, and no companion is made for it.
    app().preview = true;
    const auto unlinked = create();
    app().preview = false;
    const int listed = record_count();
    EXPECT_FALSE(unlinked->regenerate_companion());
    EXPECT_EQ(record_count(), listed);
}

}  // namespace companion_test
