/*
 * Checks the display text derived from an operation's type number. Each case adds a record to the
 * document, takes the id the host gives it and asks for the text by that id. Known types have
 * fixed names, type 17 shows part of the record's own name, and everything else tried here, a
 * missing record included, gets one default text.
 */
#include "cam/operation_type_name.h"

#include <torvane/document.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <gtest/gtest.h>

#include <cstring>

namespace operation_type_name_test {

using probing::cam::GetOperationTypeName;

class OperationTypeName : public ::testing::Test {
protected:
    void SetUp() override { host::reset_document(); }
    void TearDown() override { host::reset_document(); }

    static int add_record(std::int16_t type, const std::wstring& name = L"")
    {
        operation record;
        // Zeroes the whole record, so that fields a test does not set have a known value before
        // the host copies it.
        std::memset(&record, 0, sizeof record);
        record.type = type;
        host::set_text(record.name, name);
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        // The host writes the id into the record while adding it, so it can be read only after the
        // call.
        return record.op_id;
    }
};

TEST_F(OperationTypeName, KnownTypesHaveTheirNamesAndOthersTheAddinsDefault)
{
    const struct {
        std::int16_t type;
        const wchar_t* text;
    } cases[] = {
        {1, L"Contour"},      {2, L"Drill"},     {3, L"Pocket"},     {18, L"Circle Mill"},
        {28, L"5ax Drill"},   {29, L"5ax Curve"}, {102, L"Face"},    {105, L"Slot Mill"},
        {106, L"Helix Bore"}, {134, L"Dynamic"}, {4, L"Torvane Operation"}, {16, L"Torvane Operation"},
        {19, L"Torvane Operation"}, {0, L"Torvane Operation"},
    };
    // Each record also carries the name Named, which must not show up for any of these types.
    for (const auto& c : cases)
        EXPECT_EQ(GetOperationTypeName(add_record(c.type, L"Named")), c.text) << c.type;
}

TEST_F(OperationTypeName, ManualEntryShowsTheFirstLineOfItsName)
{
    // Only a carriage return followed by a line feed ends the first line; either character alone
    // stays in the text. A name that starts with the pair leaves the brackets empty.
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {
        {L"M00 stop\r\nsecond line", L"Manual Entry (M00 stop)"},
        {L"One line only", L"Manual Entry (One line only)"},
        {L"Bare\nfeed\rreturn", L"Manual Entry (Bare\nfeed\rreturn)"},
        {L"\r\nafter", L"Manual Entry ()"},
        {L"", L"Manual Entry ()"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetOperationTypeName(add_record(17, c.name)), c.text) << c.text;
}

TEST_F(OperationTypeName, AMissingRecordIsATorvaneOperation)
{
    EXPECT_EQ(GetOperationTypeName(-1), L"Torvane Operation");
    // The document holds a single record, so the id after it belongs to no operation.
    EXPECT_EQ(GetOperationTypeName(add_record(1) + 1), L"Torvane Operation");
}

}  // namespace operation_type_name_test
