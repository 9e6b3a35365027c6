/*
 * Writes probing toolpaths into an operation's NCI with WriteProbingNci and checks the records the
 * host then holds. The fixture acquires the application with a Heidenhain post, adds a turned
 * plane with id 8 and stores one operation, whose id goes into the calls together with a toolpath
 * filled by the test. Records are compared by code and by fields read at byte offsets. The header
 * cache is shared state that outlives a call: a write fills it from the header, and the tests of
 * the cache functions rely on such a write having come first.
 */
#include "app/app_fixture.h"
#include "operations/nci_toolpath.h"
#include "probing/cnc_definition/base.h"
#include "probing/output/toolpath.h"

#include <torvane/geometry_standin.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/record_fields.h>

#include <cmath>
#include <memory>

namespace nci_toolpath_test {

using namespace probing::cam;
namespace te = probing::toolpath_entity;
using utility::vector_3d;

constexpr double tolerance = 1e-9;

std::vector<int> codes(const std::vector<nci_bin>& records)
{
    std::vector<int> result;
    for (const nci_bin& record : records)
        result.push_back(record.code);
    return result;
}

// Offsets count bytes from the start of the record, not fields. A double takes eight of them,
// which is why expect_point steps by 8 from x to y to z.
double real(const nci_bin& record, std::size_t offset) { return host::get_field<double>(&record, offset); }
int word(const nci_bin& record, std::size_t offset) { return host::get_field<std::int16_t>(&record, offset); }

void expect_point(const nci_bin& record, std::size_t offset, const vector_3d& expected)
{
    EXPECT_NEAR(real(record, offset), expected.x(), tolerance) << record.code << " at " << offset;
    EXPECT_NEAR(real(record, offset + 8), expected.y(), tolerance) << record.code << " at " << offset;
    EXPECT_NEAR(real(record, offset + 16), expected.z(), tolerance) << record.code << " at " << offset;
}

// An entity type that has no NCI record.
class other_entity : public te::base {
public:
    // The type number 9 is passed to the base directly; the writer is expected to skip such an
    // entity without failing the whole write.
    explicit other_entity(const vector_3d& at) : base(9, at) {}
};

// The header of an operation whose NCI is empty, as read, and as the cache writes it again.
const std::vector<int> fresh_header{1011, 1013, 1014, 1016, 1017, 20010, 20011, 20012, 20013, 1002};
const std::vector<int> cached_header{999, 1011, 1013, 1014, 1016, 1017, 20010, 20011, 20012, 20013, 1002};

class NciToolpath : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "heidenhain_tnc640"));
        ASSERT_TRUE(acquire_application(false));
        // set_tip writes through this controller pointer, so a missing controller has to stop the
        // test here.
        ASSERT_TRUE(probing_app()->controller);
        std::vector<Plane> planes = host::standard_planes();
        host::plane_values turned;
        turned.id = 8;
        turned.name = L"Turned";
        turned.second_name = L"Second text";
        // The rows are the plane's axes in world coordinates: its x axis is world Y and its y axis
        // is world minus X. The matrix is deliberately not symmetric, so swapping rows and columns
        // would show in the results.
        turned.matrix = Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        turned.origin = P3D{1, 2, 3};
        turned.work_offset = 4;
        planes.emplace_back(turned);
        host::planes_control::set_planes(planes);
        operation record{};
        char ok = 0;
        // Storing the record fills in op_id, so the id can be read only after this call.
        operation_manager(&record, 2, nullptr, &ok);
        id = record.op_id;
        // Cleared last, so that a test can compare the whole debug output with the one message it
        // expects.
        win32::clear_debug_output();
    }

    // With the flag set, written points lie lower in z by the stylus radius, which is 3 for the
    // tool that add_section sets up.
    void set_tip(bool tip) { probing_app()->controller->shift_by_stylus_radius = tip; }

    // A section on `plane` whose tool has radius 0 and diameter 6: stylus radius 3.
    toolpath::section& add_section(int plane)
    {
        toolpath::section& section = path.sections.emplace_back();
        section.plane_id = plane;
        section.wcs_id = 1;
        section.tool.diameter = 6;
        return section;
    }

    const std::vector<nci_bin>& written() const { return host::nci_records(id); }

    // The index of the first record of a code at or after `from`.
    std::size_t find(int code, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < written().size(); ++i)
            if (written()[i].code == code)
                return i;
        // The failure is recorded but the test runs on with index 0, so checks that follow a
        // missing code look at the first record and may fail as well.
        ADD_FAILURE() << "no record " << code;
        return 0;
    }

    int id = 0;
    toolpath path;
};

TEST_F(NciToolpath, WithoutSectionsThePresentHeaderAndOneRapidToTheFarPoint)
{
    ASSERT_TRUE(WriteProbingNci(id, path));
    std::vector<int> expected = fresh_header;
    expected.push_back(0);
    ASSERT_EQ(codes(written()), expected);
    const nci_bin& rapid = written().back();
    // With no entity to start from, the rapid goes to 9999 in all three axes, and the session
    // start gets the same point.
    expect_point(rapid, 40, {9999, 9999, 9999});
    EXPECT_EQ(real(rapid, 64), -2.0);
    EXPECT_EQ(rapid.op_id, id);
    EXPECT_EQ(rapid.size, 6368);
    expect_point(host::nci_session_start(id), 40, {9999, 9999, 9999});

    // Read: 3, 5, 2, then 0 once per header record and once more, then 11; write: 3, 1 per
    // record, 4.
    std::vector<int> calls{3, 5, 2};
    // The ten header records give eleven reads, as the end shows only when a read finds nothing
    // more. Ten header records plus the rapid then give eleven writes.
    calls.insert(calls.end(), fresh_header.size() + 1, 0);  // one per record and the last try
    calls.push_back(11);
    calls.push_back(3);
    calls.insert(calls.end(), expected.size(), 1);
    calls.push_back(4);
    EXPECT_EQ(host::nci_calls(), calls);
}

TEST_F(NciToolpath, SectionsWithoutEntitiesReadNothingAndWriteOnlyTheStartRapid)
{
    add_section(1);
    add_section(8);
    ASSERT_TRUE(WriteProbingNci(id, path));
    // The session is opened and closed, but no header is read and no record written. The far point
    // reaches the host only as the session's start record.
    EXPECT_EQ(host::nci_calls(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(written().empty());
    const nci_bin start = host::nci_session_start(id);
    EXPECT_EQ(start.code, 0);
    expect_point(start, 40, {9999, 9999, 9999});
    EXPECT_EQ(real(start, 64), -2.0);
}

TEST_F(NciToolpath, MoveRecordsByEntityTypeAtTheProbePositions)
{
    const vector_3d end(10, 20, 5);
    // The centre's z differs from the end's on purpose, so that the arc check below can tell which
    // of the two was written.
    const vector_3d center(12, 22, -7);
    const vector_3d direction(1, 0, 0);
    for (const bool tip : {false, true}) {
        SCOPED_TRACE(tip);
        // The second pass must begin from an empty NCI as the first did; otherwise it would meet
        // the header and moves left by the first.
        host::erase_nci(id);
        set_tip(tip);
        path.sections.clear();
        toolpath::section& section = add_section(1);
        section.add_entity(std::make_shared<te::rapid>(vector_3d(1, 2, 50)));
        section.add_entity(std::make_shared<te::linear>(end, 500));
        section.add_entity(std::make_shared<te::circular>(end, center, false, 400));
        section.add_entity(std::make_shared<te::circular>(end, center, true, 300));
        section.add_entity(std::make_shared<other_entity>(end));
        section.add_entity(std::make_shared<te::measurement>(end, direction, 250));
        ASSERT_TRUE(WriteProbingNci(id, path));

        // The stylus radius is half the diameter minus the corner radius: 6 / 2 - 0 = 3. An end at
        // z 5 is thus written at z 2 when the tip is output.
        const double lower = tip ? 3 : 0;
        const std::size_t first = find(1002) + 1;
        // Six entities give five records, because other_entity leaves none.
        ASSERT_EQ(written().size(), first + 5);
        // This points into the host's own records, so it is good only until the next write or
        // erase for this operation.
        const nci_bin* moves = &written()[first];
        // The arc with the flag false gets code 2 and the one with true gets code 3. The
        // measurement is written as a linear move, code 1.
        EXPECT_EQ(codes({moves, moves + 5}), (std::vector<int>{0, 1, 2, 3, 1}));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(moves[i].op_id, id);
            EXPECT_EQ(moves[i].size, 6368);
            EXPECT_EQ(moves[i].byte_12, 0);
            EXPECT_EQ(word(moves[i], 32), 0);
        }
        expect_point(moves[0], 40, {1, 2, 50 - lower});
        EXPECT_EQ(real(moves[0], 64), -2.0);
        EXPECT_EQ(real(moves[0], 72), 0.0);

        expect_point(moves[1], 40, {10, 20, 5 - lower});
        EXPECT_EQ(real(moves[1], 64), 500.0);
        EXPECT_EQ(real(moves[1], 72), 0.0);

        for (int i : {2, 3}) {
            expect_point(moves[i], 40, {10, 20, 5 - lower});
            EXPECT_NEAR(real(moves[i], 64), 12, tolerance);
            EXPECT_NEAR(real(moves[i], 72), 22, tolerance);
            EXPECT_NEAR(real(moves[i], 80), 5 - lower, tolerance);  // the end's z, not the centre's
            EXPECT_EQ(word(moves[i], 34), 0);
            EXPECT_EQ(host::get_field<std::int32_t>(&moves[i], 96), 0);
        }
        EXPECT_EQ(real(moves[2], 88), 400.0);
        EXPECT_EQ(real(moves[3], 88), 300.0);

        // The measured point is where the ball touches, while the record holds the ball's centre:
        // x is 10 - 3 = 7 with direction (1, 0, 0). The shift along the direction applies with or
        // without the tip setting.
        expect_point(moves[4], 40, {10 - 3, 20, 5 - lower});  // back along the direction by r
        EXPECT_EQ(real(moves[4], 64), 250.0);

        // The start rapid goes to the first entity's display point.
        expect_point(host::nci_session_start(id), 40, {1, 2, 50 - lower});
    }
}

TEST_F(NciToolpath, LaterSectionsRepeatTheHeaderWithTheirPlaneAndStartPoint)
{
    set_tip(false);
    add_section(1).add_entity(std::make_shared<te::rapid>(vector_3d(1, 1, 1)));
    add_section(1);  // no entities: nothing of it is written
    // This section uses another plane than the first, so its repeated header must differ in the
    // plane records and the start point.
    toolpath::section& second = add_section(8);
    second.add_entity(std::make_shared<te::rapid>(vector_3d(4, 5, 6)));
    second.add_entity(std::make_shared<te::linear>(vector_3d(4, 5, 0), 100));
    ASSERT_TRUE(WriteProbingNci(id, path));

    std::vector<int> expected = fresh_header;
    expected.push_back(0);
    expected.insert(expected.end(), cached_header.begin(), cached_header.end());
    expected.push_back(0);
    expected.push_back(1);
    ASSERT_EQ(codes(written()), expected);

    // The first section takes ten header records and one rapid, so the second header begins at
    // index 11. Searching from there keeps the lookup from returning the first section's record of
    // the same code.
    const std::size_t later = fresh_header.size() + 1;
    auto record = [&](int code) -> const nci_bin& { return written()[find(code, later)]; };
    EXPECT_EQ(host::get_text_field(&record(20010), 32, 122), L"Turned");
    EXPECT_EQ(host::get_text_field(&record(20012), 32, 122), L"Turned");
    EXPECT_EQ(host::get_text_field(&record(20011), 32, 122), L"Second text");
    EXPECT_EQ(host::get_text_field(&record(20013), 32, 122), L"Second text");
    const Plane* turned = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(8);
    // The view number is derived from the matrix and is separate from the plane id: record 1016
    // holds the id 8 at offset 112 and the view at offset 40.
    const int view = Hvn::Globals::Planes::GetPlanes().GetShortViewNo(turned->GetMatrix33(), true);
    // Each component is the dot product of a matrix row with (1, 2, 3): (0, 1, 0) gives 2, (-1, 0,
    // 0) gives -1 and (0, 0, 1) gives 3.
    const vector_3d origin(2, -1, 3);  // (1, 2, 3) in the plane's view coordinates
    EXPECT_EQ(word(record(1016), 112), 8);
    EXPECT_EQ(word(record(1016), 74), 4);
    EXPECT_EQ(word(record(1016), 40), view);
    expect_point(record(1016), 48, origin);
    EXPECT_EQ(word(record(1013), 58), view);
    expect_point(record(1013), 64, origin);
    for (const int code : {1014, 1017}) {
        expect_point(record(code), 32, {0, 1, 0});
        expect_point(record(code), 56, {-1, 0, 0});
        expect_point(record(code), 80, {0, 0, 1});
    }
    expect_point(record(1002), 88, {4, 5, 6});
    const nci_bin& derived = record(999);  // the read 1002 with the operation id and 16
    EXPECT_EQ(word(derived, 32), id);
    EXPECT_EQ(word(derived, 36), 16);
    EXPECT_EQ(word(derived, 38), 0);
    EXPECT_EQ(derived.size, bnci_bytes(999, 0));
    // The start point (4, 5, 6) goes into the 1002 record only; the derived 999 record keeps the
    // zeros that were read.
    expect_point(derived, 88, {0, 0, 0});

    // The first section's header still names Top.
    EXPECT_EQ(host::get_text_field(&written()[find(20010)], 32, 122), L"Top");
    EXPECT_EQ(word(written()[find(1016)], 112), 1);
}

TEST_F(NciToolpath, WritingTwiceLeavesOneCopyOfTheMoves)
{
    add_section(1).add_entity(std::make_shared<te::rapid>(vector_3d(1, 1, 1)));
    path.sections.back().add_entity(std::make_shared<te::linear>(vector_3d(1, 1, 0), 100));
    ASSERT_TRUE(WriteProbingNci(id, path));
    // The codes are copied out before the second write, since written() returns a reference to
    // records the host keeps.
    const std::vector<int> first = codes(written());
    ASSERT_TRUE(WriteProbingNci(id, path));
    EXPECT_EQ(codes(written()), first);
    // The single linear move is counted on its own, as a second copy of the moves would show up as
    // 2 here.
    EXPECT_EQ(std::count(first.begin(), first.end(), 1), 1);
}

TEST_F(NciToolpath, AFailingWriteCallGivesFalse)
{
    add_section(1).add_entity(std::make_shared<te::rapid>(vector_3d(1, 1, 1)));
    host::fail_nci_writes(true);
    EXPECT_FALSE(WriteProbingNci(id, path));
    host::fail_nci_writes(false);
    // The same path is written successfully once the host accepts writes again, so a failed
    // attempt does not block a later one.
    EXPECT_TRUE(WriteProbingNci(id, path));
}

TEST_F(NciToolpath, TheCacheKeepsHeaderCodesOnly)
{
    ASSERT_TRUE(WriteProbingNci(id, path));  // empties the cache and fills it from the header
    std::map<int, nci_bin> before = nci_header_cache();
    // 998 and 1003 lie directly outside the run of codes from 999 to 1002, and 0 and 1 are moves.
    // None of them may enter the cache, whose size therefore stays the same.
    for (const int code : {0, 1, 5, 998, 1003, 20020}) {
        nci_bin record{};
        record.code = static_cast<std::int16_t>(code);
        CacheNciHeaderRecord(record);
    }
    EXPECT_EQ(nci_header_cache().size(), before.size());
    nci_bin extended{};
    extended.code = 20800;
    CacheNciHeaderRecord(extended);
    EXPECT_EQ(nci_header_cache().count(20800), 1u);
}

TEST_F(NciToolpath, CodesTheNciDidNotHoldAreNotWritten)
{
    ASSERT_TRUE(WriteProbingNci(id, path));
    std::vector<nci_bin> records;
    // The records are appended to the given vector instead of going to the host. The point passed
    // in ends up in the 1002 record, which comes last.
    WriteNciHeaderRecords(id, {7, 8, 9}, records);
    EXPECT_EQ(codes(records), cached_header);
    expect_point(records.back(), 88, {7, 8, 9});
}

TEST_F(NciToolpath, FillingFromAMissingPlaneTracesAndChangesNothing)
{
    ASSERT_TRUE(WriteProbingNci(id, path));
    // A copy is needed here: a reference into the cache would compare the record with itself at
    // the end of the test.
    const nci_bin before = nci_header_cache().at(1016);
    const std::size_t size = nci_header_cache().size();
    FillNciPlaneRecords(77);
    EXPECT_EQ(win32::debug_output(), L"SetOperationPlane - Plane is nullptr!\n");
    EXPECT_EQ(nci_header_cache().size(), size);
    EXPECT_EQ(std::memcmp(&nci_header_cache().at(1016), &before, sizeof before), 0);
}

TEST_F(NciToolpath, APlaneNameLongerThanTheFieldIsCut)
{
    std::vector<Plane> planes = host::standard_planes();
    host::plane_values named;
    named.id = 9;
    named.name = std::wstring(200, L'n');
    planes.emplace_back(named);
    host::planes_control::set_planes(planes);
    // The write comes first because FillNciPlaneRecords changes records already in the cache, and
    // 20010 must be there to be filled.
    ASSERT_TRUE(WriteProbingNci(id, path));
    FillNciPlaneRecords(9);
    const nci_bin& text = nci_header_cache().at(20010);
    // The field holds 122 characters with its terminator, so 121 of the 200 remain. The zero then
    // sits at byte 32 + 2 * 121 = 274, and the zero at byte 276 shows that nothing was written
    // past the field.
    EXPECT_EQ(host::get_text_field(&text, 32, 122), std::wstring(121, L'n'));
    EXPECT_EQ(host::get_field<char16_t>(&text, 32 + 2 * 121), u'\0');
    EXPECT_EQ(host::get_field<char16_t>(&text, 32 + 2 * 122), u'\0');
}

}  // namespace nci_toolpath_test
