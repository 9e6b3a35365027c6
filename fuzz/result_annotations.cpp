// A stored result set handed to the display page's annotation builder: the input stored byte
// for byte as the text of the one listed set on the Heidenhain example with a tool-setting
// operation added, the snapshot taken and the builder's walk run. A set that reads must read
// back as an object with as many entries; one that does not must stay as it was.
#include "app/application.h"
#include "app/guid.h"
#include "app/json.h"
#include "app/text.h"
#include "report/result_annotation_builder.h"
#include "report/result_sets.h"
#include "support/session.h"

#include <torvane/data_store.h>

#include <json/value.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_result_operations();
    ProbingApplication& app = *probing_app();
    const std::wstring key = L"{5E7F0000-0000-4000-8000-000000000002}";
    const GUID guid = utility::guid_from_string(key);
    const std::vector<unsigned char> bytes(data, data + size);
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(guid, bytes);
    probing::measurement_results::store_result_set_keys({key});
    probing::measurement_results::take_snapshot(app);

    Json::Value before;
    const std::wstring text = app.result_sets.empty() ? std::wstring() : app.result_sets.front().second;
    const bool readable = probing::measurement_results::parse_stored_set(text, before);
    const Json::Value& entries = utility::json_member(before, "data");
    const bool rewritten = readable && (entries.isNull() || entries.isArray());

    probing::measurement_results::toolpath_map toolpaths;
    probing::measurement_results::entity_map entities;
    probing::measurement_results::annotation_maps maps{toolpaths, entities};
    std::size_t popups = 0;
    probing::measurement_results::annotate_result_sets(
        app, maps, [&](const auto&, const auto&, const Json::Value&) { ++popups; });

    const auto& store = host::data_store();
    const auto stored = store.find(host::key_of(guid));
    fuzz::check(stored != store.end(), "the listed text is gone");
    if (!rewritten) {
        fuzz::check(stored->second == bytes, "a set the builder does not rewrite was changed");
        return 0;
    }
    Json::Value after;
    fuzz::check(probing::measurement_results::read_result_set(key, after), "a rewritten set does not read");
    fuzz::check(after["data"].isArray() && after["data"].size() == (entries.isArray() ? entries.size() : 0u),
                "a rewritten set lost entries");
    fuzz::check(popups <= after["data"].size(), "more pop-ups than entries");
    return 0;
}
