/*
 * Tests reading and writing an operation's NCI through nci_manager in the call order an add-in
 * uses. The read and write helpers of the fixture drive one listed operation and share a position
 * that carries over from call to call. Records go in through write or host::set_nci_records, and
 * the stored result is inspected through the host's own accessors. A separate test covers the
 * buffer class that holds records in memory.
 */
#include <torvane/host_standin.h>
#include <torvane/nci.h>
#include "nci_codes.h"
#include <torvane/op_list.h>

#include <gtest/gtest.h>

namespace host_nci_test {
// Makes a record that is zero apart from its code, its size and the first end coordinate, which
// serves as the mark to recognise it by.
nci_bin record(int code, double x = 0)
{
    nci_bin bin{};
    bin.code = static_cast<std::int16_t>(code);
    bin.size = bnci_bytes(code, 0);
    bin.end[0] = x;
    return bin;
}


class HostNci : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        operation op{};
        char ok = 0;
        operation_manager(&op, 2, nullptr, &ok);
        id = op.op_id;
    }
    void TearDown() override { host::reset(); }

    // ok starts out false, so a call passes only if nci_manager sets it.
    bool run(int function, nci_bin& bin)
    {
        bool ok = false;
        nci_manager(id, function, &bin, &position, &ok);
        return ok;
    }

    // A read in the add-in's order: 3, 5, 2, then 0 until it fails, then 11.
    std::vector<nci_bin> read()
    {
        nci_bin bin = record(0);
        std::vector<nci_bin> got;
        EXPECT_TRUE(run(3, bin));
        EXPECT_TRUE(run(5, bin));
        EXPECT_TRUE(run(2, bin));
        while (run(0, bin))
            got.push_back(bin);
        EXPECT_TRUE(run(11, bin));
        return got;
    }

    // A write in the add-in's order: 3 with the start rapid, 1 for each record, then 4.
    bool write(const std::vector<nci_bin>& records)
    {
        nci_bin start = record(0, 9999);
        bool ok = run(3, start);
        // run stands before ok in the expression so that the remaining records are still sent
        // after a failure. The loop copies each record because nci_manager takes a pointer it
        // could write through.
        for (nci_bin bin : records)
            ok = run(1, bin) && ok;
        nci_bin last{};
        return run(4, last) && ok;
    }

    int id = 0;
    long position = 0;
};

TEST_F(HostNci, EveryCodeHasTheOneRecordSize)
{
    for (const int code : {0, 1, 2, 3, 999, 1002, 1016, 20010, 20800})
        EXPECT_EQ(bnci_bytes(code, 0), 6368) << code;
}

TEST_F(HostNci, TwoRegenerationsLeaveTheHeaderOnceAndTheSecondMovesOnly)
{
    host::set_nci_records(id, {record(1011), record(1016), record(1002), record(0, 1), record(1, 2)});

    // Each pass reads the three header records without the old moves, appends two new ones and
    // writes all five back. After x = 10 and then x = 20 the stored moves are 20 and 21; keeping
    // old moves would make the list grow with each pass.
    for (const double x : {10.0, 20.0}) {
        std::vector<nci_bin> buffer = read();
        EXPECT_EQ(nci_codes(buffer), (std::vector<int>{1011, 1016, 1002}));
        buffer.push_back(record(0, x));
        buffer.push_back(record(1, x + 1));
        ASSERT_TRUE(write(buffer));
    }
    const auto& stored = host::nci_records(id);
    EXPECT_EQ(nci_codes(stored), (std::vector<int>{1011, 1016, 1002, 0, 1}));
    EXPECT_EQ(stored[3].end[0], 20.0);
    EXPECT_EQ(stored[4].end[0], 21.0);
    EXPECT_FALSE(host::nci_dirty(id));
    // The rapid passed with function 3 is kept apart from the records, so its 9999 is not among
    // the stored codes.
    EXPECT_EQ(host::nci_session_start(id).end[0], 9999.0);
}

TEST_F(HostNci, TheWriteSwitchFailsTheWriteFunctionsAndKeepsTheNci)
{
    host::set_nci_records(id, {record(1002), record(0, 5)});
    host::fail_nci_writes(true);
    nci_bin bin = record(1, 1);
    for (const int function : {3, 1, 4})
        EXPECT_FALSE(run(function, bin)) << function;
    for (const int function : {5, 2, 11})
        EXPECT_TRUE(run(function, bin)) << function;
    // The refused calls must not have begun to replace the NCI: both records set at the start
    // remain.
    EXPECT_EQ(nci_codes(host::nci_records(id)), (std::vector<int>{1002, 0}));
    host::fail_nci_writes(false);
    EXPECT_TRUE(write({record(1002)}));
    EXPECT_EQ(nci_codes(host::nci_records(id)), (std::vector<int>{1002}));
}

TEST_F(HostNci, AnOperationThatIsNotListedHasNoNci)
{
    nci_bin bin = record(0);
    bool ok = true;
    nci_manager(id + 1, 3, &bin, &position, &ok);
    EXPECT_FALSE(ok);
    // The operation is listed this time; it is the function number 6 that is refused.
    nci_manager(id, 6, &bin, &position, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(HostNci, TheRecordBufferKeepsCopiesInOrder)
{
    CBnciReadWrite buffer(id);
    nci_bin bin = record(1, 3);
    buffer.Add(bin);
    // Changing the local record after Add must leave the stored one at 3, so the buffer has to
    // hold copies.
    bin.end[0] = 4;
    buffer.Add(bin);
    ASSERT_EQ(buffer.GetSize(), 2);
    EXPECT_EQ(buffer.GetAt(0).end[0], 3.0);
    EXPECT_EQ(buffer.GetAt(1).end[0], 4.0);
}

}  // namespace host_nci_test
