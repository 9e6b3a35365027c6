// A stored result set: the input stored byte for byte as the text of the one listed set, then
// read as the data page's row reads it, its entries grouped by operation, and the snapshot
// taken and written back, which must leave a text that does not read as it was.
#include "app/application.h"
#include "report/result_sets.h"
#include "support/session.h"
#include "ui/report/measurement_data_tab.h"
#include "utility/guid.h"
#include "utility/json.h"

#include <torvane/data_store.h>

#include <json/value.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_probing_operation();
    ProbingApplication& app = *probing_app();
    const std::wstring key = L"{5E7F0000-0000-4000-8000-000000000001}";
    const GUID guid = utility::guid_from_string(key);
    const std::vector<unsigned char> bytes(data, data + size);
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(guid, bytes);
    probing::measurement_results::store_result_set_keys({key});

    Json::Value set;
    const bool readable = probing::measurement_results::read_result_set(key, set);
    if (readable) {
        fuzz::check(ResultSetRow::ValueTexts(set).size() == 3, "a row without its three values");
        const auto groups = probing::measurement_results::entries_by_operation(set);
        std::size_t grouped = 0;
        for (const auto& group : groups)
            grouped += group.entries.size();
        const Json::Value& entries = utility::json_member(set, "data");
        fuzz::check(grouped == (entries.isArray() || entries.isObject() ? entries.size() : 0u),
                    "entries grouped into another number");
    }
    probing::measurement_results::take_snapshot(app);
    probing::measurement_results::write_back_snapshot(app);
    const auto& store = host::data_store();
    const auto stored = store.find(host::key_of(guid));
    fuzz::check(stored != store.end(), "the listed text is gone");
    fuzz::check(readable || stored->second == bytes, "a stored text that does not read was rewritten");
    return 0;
}
