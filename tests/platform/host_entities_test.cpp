#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace host_entities_test {

using HostEntities = HostGeometry;

std::vector<std::int32_t> markers(const std::vector<ent_tp>& records)
{
    std::vector<std::int32_t> result;
    for (const ent_tp& record : records)
        result.push_back(host::get_field<std::int32_t>(record.data, 0));
    return result;
}

TEST_F(HostEntities, StoreAssignsIdsInStorageOrderAndFillsTheRecord)
{
    ent line = blank(host::entity_line);
    line.u.ln.start = {1, 2, 3};
    line.u.ln.end = {4, 5, 6};
    const attributes attrib{2.5, 0x20002, 7};
    bool ok = false;
    store_ent(&line, 0, 12, 40, attrib, &ok, true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(line.h.id, 1);
    ASSERT_NE(line.h.eptr, nullptr);

    const ent& stored = line.h.eptr->e;
    EXPECT_EQ(host::get_field<std::int32_t>(&stored, 0), host::entity_line);
    EXPECT_EQ(host::get_field<std::int32_t>(&stored, 52), 1);
    EXPECT_EQ(stored.h.color, 12);
    EXPECT_EQ(stored.h.level, 40);
    EXPECT_EQ(stored.h.attrib.width, 2.5);
    EXPECT_EQ(stored.h.attrib.style, 0x20002u);
    EXPECT_EQ(stored.h.eptr, line.h.eptr);
    EXPECT_EQ(stored.u.ln.end.y, 5);

    store_point({0, 0, 0});
    store_associated(9, 0);
    store_point({1, 1, 1});
    EXPECT_EQ(listed_ids(), (std::vector<int>{1, 2, 3, 4}));

    ent copy{};
    ASSERT_TRUE(get_ent_from_eptr(host::find_entity(3), &copy));
    EXPECT_EQ(std::memcmp(&copy, &host::find_entity(3)->e, sizeof copy), 0);
    EXPECT_FALSE(get_ent_from_eptr(nullptr, &copy));
}

TEST_F(HostEntities, DeletedIdsAreNotReusedAndTheListStaysLinked)
{
    DB_LIST_ENT* first = store_point({0, 0, 0});
    DB_LIST_ENT* second = store_point({1, 0, 0});
    DB_LIST_ENT* third = store_point({2, 0, 0});

    EXPECT_TRUE(DeleteEntity(second, true, false, true, false, true));
    EXPECT_EQ(first->next, third);
    EXPECT_FALSE(DeleteEntity(second, true, false, true, false, true));
    store_point({3, 0, 0});
    EXPECT_EQ(listed_ids(), (std::vector<int>{1, 3, 4}));

    EXPECT_TRUE(DeleteEntity(first, true, false, true, false, true));
    EXPECT_EQ(Hvn::Globals::Database::DbStart(), third);
    EXPECT_EQ(listed_ids(), (std::vector<int>{3, 4}));
    EXPECT_EQ(host::find_entity(1), nullptr);
}

TEST_F(HostEntities, InsertedRecordsKeepTheirIdsAndLaterIdsFollowThem)
{
    ent point = blank(host::entity_point);
    point.h.id = 40;
    ASSERT_NE(host::insert_entity(point), nullptr);
    EXPECT_EQ(host::insert_entity(point), nullptr) << "an id that is listed already";
    point.h.id = 0;
    EXPECT_EQ(host::insert_entity(point)->e.h.id, 41);
    EXPECT_EQ(store_point({0, 0, 0})->e.h.id, 42);
    EXPECT_EQ(host::entity_count(), 3u);
}

TEST_F(HostEntities, LookupsFollowInsertsReorderingAndDeletes)
{
    // Ids given out of order, as a document lists them, with owned records among them.
    std::vector<int> ids;
    for (int i = 0; i < 300; ++i)
        ids.push_back(i % 2 == 0 ? 1000 - i : 2 * i + 1);
    std::vector<DB_LIST_ENT*> entries;
    for (const int id : ids) {
        ent record = blank(id % 3 == 0 ? host::entity_associated : host::entity_point);
        record.h.id = id;
        if (record.h.type == host::entity_associated) {
            record.h.association = 2;
            record.h.owner = 7;
            std::memcpy(record.u.bytes, &id, sizeof id);
        }
        DB_LIST_ENT* entry = host::insert_entity(record);
        ASSERT_NE(entry, nullptr) << id;
        entries.push_back(entry);
    }
    ent duplicate = blank(host::entity_point);
    duplicate.h.id = ids[150];
    EXPECT_EQ(host::insert_entity(duplicate), nullptr);

    host::order_entities_by_id();
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed_ids(), sorted);
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(host::find_entity(ids[i]), entries[i]) << "the entry outlives the reordering: " << ids[i];
    EXPECT_EQ(host::find_entity(2), nullptr);

    ent scratch{};
    std::vector<std::int32_t> owned;
    for (const int id : sorted)
        if (id % 3 == 0)
            owned.push_back(id);
    EXPECT_EQ(markers(GetAllTpEntities(7, &scratch, true)), owned) << "owned records in id order";

    DB_LIST_ENT* middle = host::find_entity(sorted[100]);
    DB_LIST_ENT* before = host::find_entity(sorted[99]);
    ASSERT_TRUE(DeleteEntity(middle, false, false, false, false, false));
    EXPECT_EQ(before->next, host::find_entity(sorted[101]));
    EXPECT_EQ(host::find_entity(sorted[100]), nullptr);
    EXPECT_FALSE(DeleteEntity(middle, false, false, false, false, false));

    const int removed = tp_del_all(7, false, false);
    EXPECT_EQ(removed, static_cast<int>(owned.size()) - (sorted[100] % 3 == 0 ? 1 : 0));
    for (const int id : owned)
        EXPECT_EQ(host::find_entity(id), nullptr) << id;
    EXPECT_EQ(host::entity_count(), ids.size() - 1 - static_cast<std::size_t>(removed));
    std::vector<int> left;
    for (const int id : sorted)
        if (id % 3 != 0 && id != sorted[100])
            left.push_back(id);
    EXPECT_EQ(listed_ids(), left);

    // A new entity takes the id after the highest one ever listed, and is found by it.
    DB_LIST_ENT* added = store_point({1, 2, 3});
    EXPECT_EQ(added->e.h.id, sorted.back() + 1);
    EXPECT_EQ(host::find_entity(sorted.back() + 1), added);
    EXPECT_EQ(listed_ids().back(), sorted.back() + 1);
}

// More records than one block of the store holds, some deleted and stored again: every listed
// record reads back as it was stored.
TEST_F(HostEntities, ManyRecordsReadBackAsStored)
{
    constexpr int count = 3000;
    for (int i = 0; i < count; ++i)
        store_point({static_cast<double>(i), 0, 0});
    for (int id = 2; id <= count; id += 3)
        ASSERT_TRUE(DeleteEntity(host::find_entity(id), false, false, false, false, false));
    for (int i = 0; i < count / 3; ++i)
        store_point({static_cast<double>(count + i), 1, 0});
    int listed = 0;
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        ++listed;
        const int id = entry->e.h.id;
        ASSERT_EQ(entry->e.h.eptr, entry);
        ASSERT_EQ(host::find_entity(id), entry);
        ASSERT_EQ(entry->e.u.pt.position.x, id - 1);
        ASSERT_EQ(entry->e.u.pt.position.y, id > count ? 1 : 0);
    }
    EXPECT_EQ(listed, count);
}

TEST_F(HostEntities, AssociatedRecordsAreListedPerOwnerInStorageOrder)
{
    store_associated(7, 1);
    store_point({0, 0, 0});
    DB_LIST_ENT* second = store_associated(7, 2);
    store_associated(8, 80);
    store_associated(7, 3);
    store_associated(0, 99);  // no owner: no operation's record

    ent scratch{};
    std::vector<ent_tp> records = GetAllTpEntities(7, &scratch, true);
    EXPECT_EQ(markers(records), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(records[1].h.owner, 7);
    EXPECT_EQ(records[1].h.association, 2);
    EXPECT_EQ(records[1].h.id, second->e.h.id);
    EXPECT_EQ(std::memcmp(&records[1], &second->e, sizeof(ent_tp)), 0);
    EXPECT_TRUE(GetAllTpEntities(0, &scratch, true).empty());

    ASSERT_TRUE(DeleteEntity(second, true, false, true, false, true));
    EXPECT_EQ(markers(GetAllTpEntities(7, &scratch, true)), (std::vector<std::int32_t>{1, 3}));

    EXPECT_EQ(tp_del_all(7, false, false), 2);
    EXPECT_TRUE(GetAllTpEntities(7, &scratch, true).empty());
    EXPECT_EQ(markers(GetAllTpEntities(8, &scratch, true)), (std::vector<std::int32_t>{80}));
    EXPECT_EQ(host::entity_count(), 3u) << "the point and the records of other owners stay";
    EXPECT_EQ(tp_del_all(7, false, false), 0);
}

TEST_F(HostEntities, RotatedSwitchGivesTheLastRecordFirst)
{
    for (std::int32_t marker : {1, 2, 3})
        store_associated(5, marker);
    host::rotate_tp_entities(true);
    ent scratch{};
    EXPECT_EQ(markers(GetAllTpEntities(5, &scratch, true)), (std::vector<std::int32_t>{3, 1, 2}));
    host::rotate_tp_entities(false);
    EXPECT_EQ(markers(GetAllTpEntities(5, &scratch, true)), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(HostEntities, RefusalSwitchesFailOnlyTheCallTheyName)
{
    host::refuse_next_store_ent();
    ent point = blank(host::entity_point);
    bool ok = true;
    store_ent(&point, 0, 1, 1, attributes{}, &ok, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(host::entity_count(), 0u);
    store_ent(&point, 0, 1, 1, attributes{}, &ok, true);
    EXPECT_TRUE(ok);

    host::refuse_store_ent_assoc(2);
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) {
        ent record = blank(host::entity_associated);
        record.h.owner = 4;
        DB_LIST_ENT* entry = nullptr;
        store_ent_assoc(&record, &entry, 2, &ok);
        results.push_back(ok);
        EXPECT_EQ(entry != nullptr, ok);
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
    ent scratch{};
    EXPECT_EQ(GetAllTpEntities(4, &scratch, true).size(), 2u);
}

TEST_F(HostEntities, OperationEntityCarriesTheRecordAndWritesItBack)
{
    operation record{};
    record.type = 16;
    char ok = 0;
    DB_LIST_ENT* entry = nullptr;
    operation_manager(&record, 2, &entry, &ok);
    ASSERT_EQ(ok, 1);

    ent entity{};
    ASSERT_TRUE(Hvn::Tool::TpPartOpList::DatabaseRetrieve(record.op_id, &entity, false, true));
    EXPECT_EQ(host::get_field<std::int32_t>(&entity, 0), host::entity_operation);
    EXPECT_EQ(host::get_field<std::int16_t>(&entity, 4), 16);
    EXPECT_EQ(host::get_field<std::int64_t>(&entity, 32), record.op_id);
    EXPECT_EQ(host::get_field<std::int32_t>(&entity, 52), record.op_id);
    const operation* listed = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(record.op_id);
    EXPECT_EQ(std::memcmp(entity.u.bytes, listed, sizeof(operation)), 0);

    ent again{};
    Hvn::Tool::TpPartOpList::DatabaseRetrieve(record.op_id, &again, false, true);
    EXPECT_EQ(std::memcmp(&entity, &again, sizeof entity), 0) << "stable values";

    host::set_field<std::int32_t>(&entity, 104 + 264, 3);
    host::set_field<unsigned char>(&entity, 104 + 276, 1);
    EXPECT_TRUE(rewrite_ent_assoc(&entity, false));
    EXPECT_EQ(listed->stored_records, 3);
    EXPECT_EQ(listed->flag_276, 1);

    EXPECT_FALSE(Hvn::Tool::TpPartOpList::DatabaseRetrieve(record.op_id + 1, &again, false, true));
    host::set_field<std::int32_t>(&entity, 104, record.op_id + 1);
    EXPECT_FALSE(rewrite_ent_assoc(&entity, false));
}

}  // namespace host_entities_test
