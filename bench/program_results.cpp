/*
 * Builds a JSON result set in two passes: the first looks up the strategy of each operation's
 * cycle at cut 1, the second deals the entries out over those operations. The lookup thus runs
 * once per id, however many entries are wanted, and a missing operation or cycle throws before any
 * of the set is made.
 */
#include "bench/program_results.h"

#include "operations/probing_operation.h"
#include "report/result_binding.h"
#include "utility/text.h"

#include <stdexcept>

namespace bench {

Json::Value program_results(const std::vector<int>& ids, int entries, const std::wstring& key)
{
    std::vector<int> strategies;
    for (const int id : ids) {
        const auto operation = probing::measurement_results::measuring_operation(id);
        const auto cycle = operation ? operation->cycle_at(1) : nullptr;
        if (!cycle)
            throw std::runtime_error("a bench operation has no cycle at cut 1");
        strategies.push_back(static_cast<int>(cycle->strategy().first));
    }
    Json::Value set(Json::objectValue);
    set["header"]["GUID"] = utility::to_utf8(key);
    set["header"]["name"] = "Bench";
    for (int i = 0; i < entries; ++i) {
        // With three ids, entries 0 to 4 take ids 0, 1, 2, 0 and 1. `ids` must not be empty when
        // entries are wanted, as the remainder would divide by zero.
        const std::size_t op = static_cast<std::size_t>(i) % ids.size();
        Json::Value entry(Json::objectValue);
        entry["op_id"] = ids[op];
        entry["cut_id"] = 1;
        entry["strategy"] = strategies[op];
        entry["GUID"] = "E" + std::to_string(i);
        entry["deviation"] = 0.001 * (i % 50);
        entry["upper_tolerance"] = 0.04;
        entry["lower_tolerance"] = -0.04;
        entry["attributes"]["highlighted"] = true;
        set["data"].append(entry);
    }
    return set;
}

}  // namespace bench
