/*
 * Tests operation_manager and the operation list it works on, one function code at a time: 2
 * stores, 4 deletes, 7 regenerates, 11 fills in defaults and 21 invalidates the NCI. Most tests
 * build a record with record_in, pass it through call and compare the listed ids or the listed
 * record. The caller's record and the listed one are separate copies, and a store updates both.
 * The list also hands out addresses of its records, so edits can bypass the manager, and the last
 * test covers lookups after such edits.
 */
#include <torvane/addin_registry.h>
#include <torvane/entities.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TpOpList& list() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }

// An id of 0 asks the store for a new one; another value is used by the tests that name a listed
// or an unknown record.
operation record_in(int group, int id = 0)
{
    operation record{};
    record.op_id = id;
    record.type = 16;
    record.group_id = group;
    return record;
}

char call(operation& record, int code)
{
    // Starting from 7, a value no test expects, shows up a call that leaves the flag unset.
    char ok = 7;
    // The entry starts as a non-null dummy that is never followed, so the check below proves that
    // the manager itself sets it to null.
    DB_LIST_ENT* entry = reinterpret_cast<DB_LIST_ENT*>(&record);
    operation_manager(&record, code, &entry, &ok);
    EXPECT_EQ(entry, nullptr);
    return ok;
}

std::vector<int> listed_ids()
{
    std::vector<int> ids;
    for (int i = 0; i < list().GetSize(); ++i)
        ids.push_back(list()[i].op_id);
    return ids;
}

class HostOpList : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override
    {
        // The registration is global, so it is withdrawn here to keep it from reaching the next
        // test.
        host::unregister_addin(L"TorvaneProbing.dll");
        host::reset();
    }
};

TEST_F(HostOpList, StoreGivesNewRecordsTheNextIdAndPlacesThemAfterTheirGroup)
{
    struct step {
        int group;
        int given_id;
        int expected_id;
        std::vector<int> order;
    };
    // The rows build on each other. In the fifth, id 99 is not listed, so the record gets id 5 and
    // goes behind id 2, the last of group 20, not to the end.
    const step steps[] = {
        {10, 0, 1, {1}},
        {20, -1, 2, {1, 2}},
        {10, 0, 3, {1, 3, 2}},        // after the last record of group 10
        {30, 0, 4, {1, 3, 2, 4}},     // a group without records: at the end
        {20, 99, 5, {1, 3, 2, 5, 4}}, // an unknown id is a new record
        {10, 0, 6, {1, 3, 6, 2, 5, 4}},
    };
    for (const step& s : steps) {
        operation record = record_in(s.group, s.given_id);
        ASSERT_EQ(call(record, 2), 1);
        EXPECT_EQ(record.op_id, s.expected_id);
        EXPECT_EQ(listed_ids(), s.order) << "after storing " << s.expected_id;
    }
    EXPECT_EQ(list().IndexByID(6), 2);
    EXPECT_EQ(list().IndexByID(7), -1);
    EXPECT_EQ(list().OpByID(7), nullptr);
}

// Callers keep pointers from OpByID across stores, so the list must neither move nor replace a
// record object when it grows or overwrites one.
TEST_F(HostOpList, AKnownIdOverwritesAndListedRecordsKeepTheirAddress)
{
    operation first = record_in(1);
    call(first, 2);
    operation* live = list().OpByID(first.op_id);
    // The twenty stores go to groups 0, 1 and 2, so there are insertions in the middle as well as
    // at the end.
    for (int i = 0; i < 20; ++i) {
        operation other = record_in(i % 3);
        call(other, 2);
    }
    EXPECT_EQ(list().OpByID(first.op_id), live);
    live->selected = 1;  // an edit through the pointer is the list's record
    EXPECT_EQ(list()[list().IndexByID(first.op_id)].selected, 1);

    // The local copy never saw the edit of selected, so storing it sets the listed value back to
    // 0: 1 + 20 records remain and one is rewritten whole.
    host::set_text(first.comment, L"rewritten");
    ASSERT_EQ(call(first, 2), 1);
    EXPECT_EQ(list().GetSize(), 21);
    EXPECT_EQ(host::get_text(live->comment), L"rewritten");
    EXPECT_EQ(live->selected, 0);  // the whole record is replaced
}

TEST_F(HostOpList, TheStateByteAtOffset344IsStoredWithTheRecord)
{
    operation record = record_in(1);
    record.state = 9;
    call(record, 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(list().OpByID(record.op_id));
    // Reading the raw byte pins the position of the state within the record, which a check through
    // the member alone would not do.
    EXPECT_EQ(bytes[344], 9);
    record.state = 0;
    call(record, 2);
    EXPECT_EQ(list().OpByID(record.op_id)->state, 0);
}

TEST_F(HostOpList, EveryStoreRaisesTheChangeStampInBothRecords)
{
    operation record = record_in(1);
    record.change_stamp = 40;
    call(record, 2);
    // A new record counts on from its own stamp, so 40 becomes 41 in both copies.
    EXPECT_EQ(record.change_stamp, 41u);
    EXPECT_EQ(list().OpByID(record.op_id)->change_stamp, 41u);

    // For a listed record the list's stamp counts, not the caller's: 41 goes to 42 although the
    // copy says 3, and the next store gives 43 although its copy says 41.
    operation stale = record;
    stale.change_stamp = 3;  // a copy taken long ago still raises the listed stamp
    call(stale, 2);
    EXPECT_EQ(stale.change_stamp, 42u);
    EXPECT_EQ(list().OpByID(record.op_id)->change_stamp, 42u);
    call(record, 2);
    EXPECT_EQ(record.change_stamp, 43u);
}

TEST_F(HostOpList, DefaultsTakeTheActiveGroupAndTheTopViewAndTouchNothingElse)
{
    host::machine_group_config machine;
    machine.name = L"Mill";
    // The inner call runs first and supplies the parent id, so the active group is a child of the
    // machine group.
    const int group = host::add_group(L"Toolpaths", host::add_machine_group(machine));
    host::set_active_group(group);

    operation record{};
    record.type = 19;
    record.work_type = 5;
    ASSERT_EQ(call(record, 11), 1);
    EXPECT_EQ(record.group_id, group);
    EXPECT_EQ(record.type, 19);
    EXPECT_EQ(record.work_type, 5);
    for (const auto& view : record.views) {
        EXPECT_EQ(host::get_field<std::int32_t>(view, 0), 1);  // view number
        EXPECT_EQ(host::get_field<std::int32_t>(view, 4), 1);  // plane id
        EXPECT_EQ(host::get_field<double>(view, 8), 1.0);      // first row (1, 0, 0)
        EXPECT_EQ(host::get_field<double>(view, 16), 0.0);
        // A view holds two four-byte ids, then nine doubles from byte 8, so the origin starts at 8
        // + 72 = 80 and its z lies 16 bytes further on.
        EXPECT_EQ(host::get_field<double>(view, 80 + 16), 0.0);  // origin z
    }
    EXPECT_EQ(list().GetSize(), 0);  // code 11 does not store

    // Group 0 stands for no active group, and the defaults then overwrite the record's earlier
    // group with 0.
    host::set_active_group(0);
    call(record, 11);
    EXPECT_EQ(record.group_id, 0);
}

// Counts the calls of both entries, so a row can tell an entry that failed from one that was never
// called.
int regenerated = 0;
int regen_succeeds() { ++regenerated; return 0; }
int regen_fails() { ++regenerated; return 3; }

// Plays the add-in's table of exported entries; null means there is no entry of that name.
host::addin_entry lookup(const std::string& name)
{
    if (name == "m_regen")
        return regen_succeeds;
    if (name == "m_regen_surface")
        return regen_fails;
    return nullptr;
}

TEST_F(HostOpList, RegenerateCallsTheNamedEntryOfTheRegisteredAddin)
{
    struct row {
        const wchar_t* addin;
        const wchar_t* entry;
        bool registered;
        char ok;
        int calls;
    };
    // ok is 1 when the entry returns 0 or when the record names no add-in at all, and 0 otherwise.
    // Only the first two rows reach an entry.
    const row rows[] = {
        {L"TorvaneProbing.dll", L"m_regen", true, 1, 1},
        {L"TorvaneProbing.dll", L"m_regen_surface", true, 0, 1},  // the entry returns non-zero
        {L"TorvaneProbing.dll", L"m_geom", true, 0, 0},           // no such entry
        {L"Other.dll", L"m_regen", true, 0, 0},                   // another add-in
        {L"TorvaneProbing.dll", L"m_regen", false, 0, 0},         // nothing registered
        {L"", L"", false, 1, 0},                                  // the host's own operation
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << (&r - rows));
        // Clears what the row before registered, since the unregistered row would otherwise find
        // it.
        host::unregister_addin(L"TorvaneProbing.dll");
        if (r.registered)
            host::register_addin(L"TorvaneProbing.dll", lookup);
        operation record = record_in(1);
        host::set_text(record.addin_file, r.addin);
        host::set_text(record.regenerate_entry, r.entry);
        call(record, 2);
        char ok = 0;
        // Marks the NCI first, so that the check after the call shows regeneration clearing the
        // mark, even in the rows where it fails.
        operation_manager(&record, 21, nullptr, &ok);
        ASSERT_TRUE(host::nci_dirty(record.op_id));
        regenerated = 0;
        EXPECT_EQ(call(record, 7), r.ok);
        EXPECT_EQ(regenerated, r.calls);
        // The record is made the current operation in every row, including those where no entry is
        // called.
        EXPECT_EQ(cur_op.op_id, record.op_id);
        EXPECT_FALSE(host::nci_dirty(record.op_id));
    }
}

TEST_F(HostOpList, DeleteRemovesTheRecordItsAssociatedRecordsAndItsNci)
{
    operation keep = record_in(1), drop = record_in(1);
    call(keep, 2);
    call(drop, 2);
    // One associated record goes to the operation that stays and two to the one deleted, so
    // removing too much shows as well as removing too little.
    for (const int owner : {keep.op_id, drop.op_id, drop.op_id}) {
        ent record{};
        record.h.type = host::entity_associated;
        record.h.owner = owner;
        bool ok = false;
        store_ent_assoc(&record, nullptr, 9, &ok);
        ASSERT_TRUE(ok);
    }
    host::set_nci_records(drop.op_id, std::vector<nci_bin>(2));
    host::set_nc_file_name(drop.op_id, L"part");

    ASSERT_EQ(call(drop, 4), 1);
    EXPECT_EQ(listed_ids(), std::vector<int>{keep.op_id});
    EXPECT_TRUE(GetAllTpEntities(drop.op_id, nullptr, true).empty());
    EXPECT_EQ(GetAllTpEntities(keep.op_id, nullptr, true).size(), 1u);
    EXPECT_TRUE(host::nci_records(drop.op_id).empty());
    EXPECT_EQ(host::nc_file_name(drop.op_id), L"");
    EXPECT_EQ(call(drop, 4), 0);  // gone already
}

// The id of a deleted record, one given here or one loaded with the document, is not given
// again; a record deleted while still new gives its id back.
TEST_F(HostOpList, ADeletedRecordsIdIsNeverGivenAgain)
{
    operation first = record_in(1), second = record_in(1);
    call(first, 2);
    call(second, 2);
    ASSERT_EQ(call(second, 4), 1);
    operation third = record_in(1);
    call(third, 2);
    EXPECT_EQ(third.op_id, 3);
    // insert_at goes round the manager, so id 9 gets into the list without having been given out.
    // Deleting it must still retire it, which makes the next id 10.
    list().insert_at(list().GetSize(), record_in(1, 9));  // as a loaded document lists it
    operation loaded = record_in(1, 9);
    ASSERT_EQ(call(loaded, 4), 1);
    operation fourth = record_in(1);
    call(fourth, 2);
    EXPECT_EQ(fourth.op_id, 10);
    EXPECT_EQ(listed_ids(), (std::vector<int>{1, 3, 10}));
    operation cancelled = record_in(1);
    // The mark makes the deletion a cancelled creation: id 11 is not retired, and the last id
    // stays at the 9 deleted above. Id 10 is still listed, so the next store gives 11 again.
    cancelled.new_mark = 1;
    call(cancelled, 2);
    ASSERT_EQ(call(cancelled, 4), 1);
    EXPECT_EQ(host::last_operation_id(), 9);
    operation fifth = record_in(1);
    call(fifth, 2);
    EXPECT_EQ(fifth.op_id, 11);
}

// A document holds ids below 2147483647: the store that would take it fails and lists nothing.
TEST_F(HostOpList, AStoreThatWouldTakeTheLargestIdFails)
{
    // The next id is then 2147483646, the largest allowed. The store after it would need
    // 2147483647, so it fails and leaves the record's id at 0.
    host::set_last_operation_id(2147483645);
    operation last = record_in(1);
    EXPECT_EQ(call(last, 2), 1);
    EXPECT_EQ(last.op_id, 2147483646);
    operation none_left = record_in(1);
    EXPECT_EQ(call(none_left, 2), 0);
    EXPECT_EQ(none_left.op_id, 0);
    EXPECT_EQ(listed_ids(), (std::vector<int>{2147483646}));
}

TEST_F(HostOpList, InvalidateMarksTheNciOfAListedRecordOnly)
{
    operation record = record_in(1);
    call(record, 2);
    EXPECT_EQ(call(record, 21), 1);
    EXPECT_TRUE(host::nci_dirty(record.op_id));
    operation unknown = record_in(1, 50);
    EXPECT_EQ(call(unknown, 21), 0);
    // An unknown code fails even for a listed record.
    EXPECT_EQ(call(record, 99), 0);
}

TEST_F(HostOpList, TheFailureSwitchFailsTheNthCallOfItsCodeOnly)
{
    // The arguments are the code and which of its calls fails: the third store, counted from here.
    host::fail_operation_manager(2, 3);
    operation a = record_in(1), b = record_in(1), c = record_in(1);
    EXPECT_EQ(call(a, 2), 1);
    EXPECT_EQ(call(a, 21), 1);  // other codes do not count
    EXPECT_EQ(call(b, 2), 1);
    EXPECT_EQ(call(c, 2), 0);
    EXPECT_EQ(c.op_id, 0);  // no effect
    EXPECT_EQ(list().GetSize(), 2);
    // The same record goes in at the second attempt, so the refused call left neither it nor the
    // list changed.
    EXPECT_EQ(call(c, 2), 1);  // one failure only
}

}  // namespace

namespace {

TEST_F(HostOpList, LookupsByIdFollowInsertsRemovalsAndIdsEditedInPlace)
{
    for (int id : {5, 3, 9, 7})
        list().insert_at(list().GetSize(), record_in(1, id));
    // Gives the index of ids 3, 5, 7, 9 and 4 in that order, with -1 for one not listed. For the
    // list 5, 3, 9, 7 that is 1, 0, 3, 2, -1.
    const auto positions = [] {
        std::vector<int> result;
        for (int id : {3, 5, 7, 9, 4})
            result.push_back(list().IndexByID(id));
        return result;
    };
    EXPECT_EQ(positions(), (std::vector<int>{1, 0, 3, 2, -1}));
    EXPECT_EQ(list().OpByID(9), &list()[2]);

    // The list is now 4, 5, 3, 9, 7, with each earlier record moved up by one; removing index 2
    // then takes out id 3 and moves 9 and 7 back.
    list().insert_at(0, record_in(1, 4));
    EXPECT_EQ(positions(), (std::vector<int>{2, 1, 4, 3, 0}));
    list().remove_at(2);
    EXPECT_EQ(positions(), (std::vector<int>{-1, 1, 3, 2, 0}));

    // A record whose id is edited through its address is found by the new id only.
    list().OpByID(9)->op_id = 3;
    // The list reads 4, 5, 3, 7. The edit made no call to the list, so a lookup cannot rely on
    // positions remembered from before without checking them against the records.
    EXPECT_EQ(positions(), (std::vector<int>{2, 1, 3, -1, 0}));
    list()[0].op_id = 9;
    EXPECT_EQ(positions(), (std::vector<int>{2, 1, 3, 0, -1}));

    // Of two records with one id the first is found, as a walk would find it.
    list()[3].op_id = 5;
    // The ids are now 9, 5, 3, 5, and index 1 wins over index 3.
    EXPECT_EQ(list().IndexByID(5), 1);
    list().clear();
    EXPECT_EQ(list().IndexByID(5), -1);
}

}  // namespace
