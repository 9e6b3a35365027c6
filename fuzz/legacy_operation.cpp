// The data an earlier version stored for an operation, converted as a document open reaches
// it. The first byte picks the layout of the rest: 0 the fixed fields of the record's ancient
// data area; 1 the record's legacy data area under the header "2.0" (format 123); 2 one zipped
// data file in associated records under the header "2.1" (format 321); 3 two of them, the
// rest split in half. What converts must load as the current operation data.
#include "cam/operation_groups.h"
#include "legacy/legacy_operation_data.h"
#include "probing/cycle_json.h"
#include "support/session.h"

#include "doubles/legacy_records.h"

#include <torvane/op_list.h>
#include <torvane/operation.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A fresh probing operation record of the example's document for each input.
int fresh_record()
{
    ::operation record;
    std::memset(&record, 0, sizeof record);
    record.type = 16;
    char ok = 0;
    DB_LIST_ENT* entry = nullptr;
    operation_manager(&record, 2, &entry, &ok);
    fuzz::check(ok != 0, "no operation record could be added");
    return record.op_id;
}

// The record's ancient data area holds the bytes, cut to its size.
void fill_ancient_area(int id, const std::vector<char>& bytes)
{
    ::operation& record = *probing::cam::FindHostOperation(id);
    if (!bytes.empty())
        std::memcpy(record.ancient_data, bytes.data(), std::min(bytes.size(), sizeof record.ancient_data));
}

void remove_record(int id)
{
    probing::testing::remove_stored_records(id);
    if (const ::operation* record = probing::cam::FindHostOperation(id)) {
        ::operation copy = *record;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&copy, 4, &entry, &ok);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_probing_operation();
    if (size == 0)
        return 0;
    const int layout = data[0] % 4;
    const std::vector<char> bytes(data + 1, data + size);
    const int id = fresh_record();
    std::vector<char> converted;
    bool loaded = false;
    if (layout == 0) {
        fill_ancient_area(id, bytes);
        loaded = legacy::load_ancient_operation_data(id, converted);
    } else if (layout == 1) {
        probing::testing::set_legacy_header(id, "2.0\n123\n");
        fill_ancient_area(id, bytes);
        loaded = legacy::load_legacy_operation_data(id, converted);
    } else {
        probing::testing::set_legacy_header(id, "2.1\n321\n");
        if (layout == 2) {
            probing::testing::store_legacy_blob(id, 1, bytes);
        } else {
            const auto half = bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2);
            probing::testing::store_legacy_blob(id, 1, std::vector<char>(bytes.begin(), half));
            probing::testing::store_legacy_blob(id, 2, std::vector<char>(half, bytes.end()));
        }
        loaded = legacy::load_legacy_operation_data(id, converted);
    }
    if (loaded) {
        probing::cycle_map cycles;
        probing::load_cycles_json(converted, cycles);
    }
    remove_record(id);
    return 0;
}
