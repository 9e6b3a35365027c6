// Fixture for the tests of the document's geometry: every test starts and ends with an empty
// document, and small helpers build entity records.
#pragma once

#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/records.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class HostGeometry : public ::testing::Test {
protected:
    void SetUp() override { host::reset_document(); }
    void TearDown() override { host::reset_document(); }

    static ent blank(std::int32_t type)
    {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.type = type;
        return record;
    }

    // Stores a point through store_ent and returns its entry.
    static DB_LIST_ENT* store_point(const P3D& at, unsigned char color = 3, std::int32_t level = 5)
    {
        ent record = blank(host::entity_point);
        record.u.pt.position = at;
        bool ok = false;
        store_ent(&record, 0, color, level, attributes{}, &ok, true);
        EXPECT_TRUE(ok);
        return record.h.eptr;
    }

    // Stores an associated record of the operation, its first data bytes set to `marker`.
    static DB_LIST_ENT* store_associated(std::int32_t owner, std::int32_t marker)
    {
        ent record = blank(host::entity_associated);
        record.h.owner = owner;
        std::memcpy(record.u.bytes, &marker, sizeof marker);
        DB_LIST_ENT* entry = nullptr;
        bool ok = false;
        store_ent_assoc(&record, &entry, 2, &ok);
        EXPECT_TRUE(ok);
        return entry;
    }

    // The ids of the entity list, walked from its head.
    static std::vector<int> listed_ids()
    {
        std::vector<int> ids;
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            ids.push_back(entry->e.h.id);
        return ids;
    }
};
