/*
 * Checks the log of nci_manager calls, which holds the function number of each call in order,
 * whether or not it succeeded. Emptying the log and resetting the host are checked separately,
 * since only the log goes in the first case.
 */
#include <torvane/host_standin.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>

#include <gtest/gtest.h>

namespace host_nci_calls_test {

TEST(HostNciCalls, EveryCallIsLoggedInOrderFailedOnesTooUntilTheResetOrTheListEmptied)
{
    host::reset();
    operation op{};
    char listed = 0;
    operation_manager(&op, 2, nullptr, &listed);
    nci_bin record{};
    long position = 0;
    bool ok = true;
    nci_manager(op.op_id, 3, &record, &position, &ok);
    nci_manager(op.op_id, 7, &record, &position, &ok);  // unknown function
    EXPECT_FALSE(ok);
    nci_manager(op.op_id + 1, 1, &record, &position, &ok);  // operation not listed
    EXPECT_FALSE(ok);
    host::fail_nci_writes(true);
    // The switch makes the write fail, yet its 4 still joins the log after the refused 7 and 1.
    nci_manager(op.op_id, 4, &record, &position, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(host::nci_calls(), (std::vector<int>{3, 7, 1, 4}));

    host::fail_nci_writes(false);
    // A complete write of one record, so that there is stored NCI for the emptied log to leave
    // untouched.
    for (const int function : {3, 1, 4})
        nci_manager(op.op_id, function, &record, &position, &ok);
    host::clear_nci_calls();
    EXPECT_TRUE(host::nci_calls().empty());
    EXPECT_EQ(host::nci_records(op.op_id).size(), 1u) << "the NCI written stays";
    nci_manager(op.op_id, 5, &record, &position, &ok);
    EXPECT_EQ(host::nci_calls(), (std::vector<int>{5}));

    host::reset();
    EXPECT_TRUE(host::nci_calls().empty());
}

}  // namespace host_nci_calls_test
