/*
 * Checks the header that the host makes up when an operation has no NCI of its own. The fixture
 * lists one operation on a custom plane; the tests then read its NCI through nci_manager and
 * compare codes, names and numbers at byte offsets. What is read depends on two things: the
 * records stored for the operation, and the view record in the listed operation, which the tests
 * edit in place. Changing that view record alters an empty NCI at the next read, but a stored one
 * only after it is invalidated.
 */
#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/nci.h>
#include "nci_codes.h"
#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cstring>

namespace host_nci_header_test {

// The codes are compared as a whole vector, so their order is part of what is checked.
const std::vector<int> fresh_header{1011, 1013, 1014, 1016, 1017, 20010, 20011, 20012, 20013, 1002};

class HostNciHeader : public ::testing::Test {
protected:
    // Plane 12 is a quarter turn about Z with its own origin and work offset, so swapped axes or a
    // missed transformation show up in the numbers. View 8 gets the same matrix, and the
    // operation's first view record names both.
    void SetUp() override
    {
        host::reset();
        std::vector<Plane> list = host::standard_planes();
        host::plane_values plane;
        plane.id = 12;
        plane.name = L"Fixture A";
        plane.second_name = L"G55";
        plane.matrix = Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        plane.origin = {10, 20, 30};
        plane.work_offset = 2;
        plane.view = 8;
        host::set_view(8, plane.matrix);
        // The plane is added to the standard ones, which must stay listed because later tests move
        // the operation to plane 5.
        list.emplace_back(plane);
        host::planes_control::set_planes(list);
        operation op{};
        host::write_view_record(op.views[0], 8, 12);
        char ok = 0;
        operation_manager(&op, 2, nullptr, &ok);
        id = op.op_id;
    }
    void TearDown() override { host::reset(); }

    // Function 3 starts the pass and function 0 fetches one record at a time until ok turns false,
    // which marks the end and not an error.
    std::vector<nci_bin> read()
    {
        nci_bin bin{};
        long position = 0;
        bool ok = false;
        std::vector<nci_bin> got;
        nci_manager(id, 3, &bin, &position, &ok);
        for (nci_manager(id, 0, &bin, &position, &ok); ok; nci_manager(id, 0, &bin, &position, &ok))
            got.push_back(bin);
        return got;
    }

    // Returns the first record with the code and throws when there is none, which fails the test
    // instead of reading a wrong record. The reference points into the vector, so it is valid only
    // as long as that vector lives.
    static const nci_bin& of(const std::vector<nci_bin>& records, int code)
    {
        for (const nci_bin& bin : records)
            if (bin.code == code)
                return bin;
        throw std::runtime_error("missing code " + std::to_string(code));
    }

    int id = 0;
};

TEST_F(HostNciHeader, AnEmptyNciReadsAsTheHeaderOfTheRecordsPlane)
{
    const std::vector<nci_bin> header = read();
    ASSERT_EQ(nci_codes(header), fresh_header);
    for (const nci_bin& bin : header) {
        EXPECT_EQ(bin.op_id, id);
        EXPECT_EQ(bin.size, 6368);
    }
    EXPECT_EQ(host::get_text_field(&of(header, 20010), 32, 122), L"Fixture A");
    EXPECT_EQ(host::get_text_field(&of(header, 20012), 32, 122), L"Fixture A");
    EXPECT_EQ(host::get_text_field(&of(header, 20011), 32, 122), L"G55");
    EXPECT_EQ(host::get_text_field(&of(header, 20013), 32, 122), L"G55");
    const nci_bin& tool_plane = of(header, 1016);
    EXPECT_EQ(host::get_field<std::int16_t>(&tool_plane, 112), 12);
    EXPECT_EQ(host::get_field<std::int16_t>(&tool_plane, 74), 2);
    EXPECT_EQ(host::get_field<std::int16_t>(&tool_plane, 40), 8);
    // origin (10, 20, 30) in the plane's view coordinates: (20, -10, 30)
    const double view_origin[] = {20, -10, 30};
    // Each coordinate is a matrix row times the origin: row 0 gives 1*20 = 20, row 1 gives -1*10 =
    // -10, row 2 gives 30. The same three doubles start at byte 48 in code 1016 and at byte 64 in
    // code 1013.
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(host::get_field<double>(&tool_plane, 48 + 8 * c), view_origin[c]);
        EXPECT_DOUBLE_EQ(host::get_field<double>(&of(header, 1013), 64 + 8 * c), view_origin[c]);
    }
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1013), 58), 8);
    // The matrix lies row by row from byte 32, eight bytes to a value.
    const double rows[] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (const int code : {1014, 1017})
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(host::get_field<double>(&of(header, code), 32 + 8 * k), rows[k]) << code << " " << k;
}

TEST_F(HostNciHeader, AnInvalidatedNciReadsTheNewPlaneAndAWrittenOneItsOwnHeader)
{
    nci_bin stored{};
    stored.code = 1016;
    // A stored NCI is read as it stands: one record in, one record out, with no header put before
    // it.
    host::set_nci_records(id, {stored});
    EXPECT_EQ(nci_codes(read()), (std::vector<int>{1016}));

    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
    host::write_view_record(record->views[0], 5, 5);  // now on Right
    char ok = 0;
    // Code 21 invalidates the NCI, so the stored record gives way to a header made from plane 5.
    operation_manager(record, 21, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    const std::vector<nci_bin> header = read();
    ASSERT_EQ(nci_codes(header), fresh_header);
    EXPECT_EQ(host::get_text_field(&of(header, 20010), 32, 122), L"Right");
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1016), 112), 5);
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1013), 58), 5);
}

// Each pass over an empty NCI reads the header of the plane the record names at that time.
TEST_F(HostNciHeader, EveryReadOfAnEmptyNciTakesTheRecordsPlaneAnew)
{
    // The vector from read() is a temporary that lasts to the end of this statement, long enough
    // for the reference from of().
    EXPECT_EQ(host::get_field<std::int16_t>(&of(read(), 1016), 112), 12);
    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
    host::write_view_record(record->views[0], 5, 5);  // now on Right
    const std::vector<nci_bin> header = read();
    ASSERT_EQ(nci_codes(header), fresh_header);
    EXPECT_EQ(host::get_text_field(&of(header, 20010), 32, 122), L"Right");
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1016), 112), 5);
}

TEST_F(HostNciHeader, ARecordNamingNoPlaneCarriesItsOwnView)
{
    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
    // With no plane 77 to take values from, the header falls back to the view number, matrix and
    // origin in the record; the name is empty, the plane id 0 and the work offset -1.
    host::write_view_record(record->views[0], 2, 77, P3D{1, 2, 3});  // Front, plane 77 unknown
    const std::vector<nci_bin> header = read();
    ASSERT_EQ(nci_codes(header), fresh_header);
    EXPECT_EQ(host::get_text_field(&of(header, 20010), 32, 122), L"");
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1016), 40), 2);
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1016), 112), 0);
    EXPECT_EQ(host::get_field<std::int16_t>(&of(header, 1016), 74), -1);
    // Index 5 is row 1, column 2 of the matrix.
    EXPECT_EQ(host::get_field<double>(&of(header, 1014), 32 + 8 * 5), 1.0);  // Front row 1: (0, 0, 1)
    // (1, 2, 3) in Front's coordinates: (1, 3, -2)
    EXPECT_EQ(host::get_field<double>(&of(header, 1013), 72), 3.0);
    // Bytes 72 and 80 hold the second and third coordinates, the ones Front's matrix exchanges,
    // with a change of sign for the third.
    EXPECT_EQ(host::get_field<double>(&of(header, 1013), 80), -2.0);
}

}  // namespace host_nci_header_test
