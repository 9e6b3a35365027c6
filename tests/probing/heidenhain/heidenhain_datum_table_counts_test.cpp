// Every datum, measuring and calibration cycle made with each count of the controller's table,
// in both dialects: its list is cut to the count, the top-point rule follows Q381, and every
// hook runs on any kind of geometry without touching a member the cut left empty.
#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/prototype_access.h"

#include "probing/cnc_definition/heidenhain/cycle_table.h"
#include "probing/geometry/factory.h"

#include <algorithm>
#include <map>
#include <set>

namespace heidenhain_datum_table_counts_test {

using heidenhain_datum_test::maker;
using probing::cnc_definition::heidenhain;

// The factories each return a shared_ptr to their own cycle type, so their function types differ.
// The lambda keeps the factory pointer by value and converts the result to the base pointer, which
// lets all of them sit in one map.
template <class Cycle>
maker of(std::shared_ptr<Cycle> (*make)(std::uint64_t, bool))
{
    return [make](std::uint64_t count, bool iso) { return std::shared_ptr<probing::probe_cycle>(make(count, iso)); };
}

// Keyed by cycle number, the same number a row of the count table carries. The map is built on the
// first call and lives until the program ends, so iterators from find stay valid between calls. A
// cycle added here needs a row in the count table too, or the size check at the end of the test
// fails.
const std::map<int, maker>& makers()
{
    static const std::map<int, maker> all = {
        {401, of(&heidenhain::make_cycle_tch_probe_401)},   {402, of(&heidenhain::make_cycle_tch_probe_402)},
        {405, of(&heidenhain::make_cycle_tch_probe_405)},   {408, of(&heidenhain::make_cycle_tch_probe_408)},
        {409, of(&heidenhain::make_cycle_tch_probe_409)},   {410, of(&heidenhain::make_cycle_tch_probe_410)},
        {411, of(&heidenhain::make_cycle_tch_probe_411)},   {412, of(&heidenhain::make_cycle_tch_probe_412)},
        {413, of(&heidenhain::make_cycle_tch_probe_413)},   {414, of(&heidenhain::make_cycle_tch_probe_414)},
        {415, of(&heidenhain::make_cycle_tch_probe_415)},   {416, of(&heidenhain::make_cycle_tch_probe_416)},
        {417, of(&heidenhain::make_cycle_tch_probe_417)},   {418, of(&heidenhain::make_cycle_tch_probe_418)},
        {419, of(&heidenhain::make_cycle_tch_probe_419)},   {420, of(&heidenhain::make_cycle_tch_probe_420)},
        {423, of(&heidenhain::make_cycle_tch_probe_423)},   {424, of(&heidenhain::make_cycle_tch_probe_424)},
        {425, of(&heidenhain::make_cycle_tch_probe_425)},   {426, of(&heidenhain::make_cycle_tch_probe_426)},
        {427, of(&heidenhain::make_cycle_tch_probe_427)},   {430, of(&heidenhain::make_cycle_tch_probe_430)},
        {431, of(&heidenhain::make_cycle_tch_probe_431)},   {444, of(&heidenhain::make_cycle_tch_probe_444)},
        {461, of(&heidenhain::make_cycle_tch_probe_461)},   {462, of(&heidenhain::make_cycle_tch_probe_462)},
        {463, of(&heidenhain::make_cycle_tch_probe_463)},   {1410, of(&heidenhain::make_cycle_tch_probe_1410)},
        {1411, of(&heidenhain::make_cycle_tch_probe_1411)}, {1420, of(&heidenhain::make_cycle_tch_probe_1420)},
    };
    return all;
}

// Every hook a posting or the dialog calls, with the geometry given as measured and top geometry.
void run_hooks(probing::probe_cycle& cycle, const probing::geometry_ptr& geometry)
{
    // A null pointer is a valid argument and stands for nothing measured yet.
    cycle.geometry_ = geometry;
    cycle.meas_top_geometry = geometry;
    cycle.on_geometry_updated(true);
    cycle.on_geometry_updated(false);
    cycle.on_meas_top_geometry_updated(true);
    cycle.on_parameters_updated();
    for (const auto& parameter : cycle.parameters)
        cycle.on_parameter_input(parameter->id, parameter->key);
    toolpath path = heidenhain_datum_test::reference_path();
    cycle.on_generate_toolpath(path);
    // A nonzero offset gives the output step something to shift. Nothing here sets it back, so a
    // second run on the same cycle starts with the offset still in place.
    cycle.tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle.on_prepare_output());
}

TEST(HeidenhainTableCounts, EveryTabledCountCutsTheListAndEveryHookRuns)
{
    std::set<int> seen;
    for (const auto& row : probing::heidenhain_detail::cycle_count_table()) {
        const auto found = makers().find(row.number);
        if (found == makers().end())
            continue;
        // Noted before the counts are looked at, and only for numbers that have a maker, so this
        // stays a subset of the map's keys.
        seen.insert(row.number);
        // The set drops repeated counts, and the filter drops zero and negative entries, so each
        // remaining count is tested once per dialect.
        std::set<int> counts;
        for (const int count : row.counts)
            if (count > 0)
                counts.insert(count);
        for (const int count : counts) {
            for (const bool iso : {false, true}) {
                SCOPED_TRACE(std::to_string(row.number) + " count " + std::to_string(count) + (iso ? " iso" : ""));
                const auto cycle = found->second(static_cast<std::uint64_t>(count), iso);
                // Stops the test on failure, because the checks below read the list this call
                // builds.
                ASSERT_TRUE(cycle->build_parameters({}, {}, 0));
                // With a list_length of 12, a count of 11 expects 11 parameters and a count of 40
                // expects 12.
                EXPECT_EQ(cycle->parameters.size(), static_cast<std::size_t>(std::min(count, row.list_length)));
                // bind gives an empty result when the cut removed Q381, so the flag has to be
                // false for such a count.
                EXPECT_EQ(cycle->uses_top_geometry, static_cast<bool>(probing::heidenhain_detail::bind(*cycle, 381)));
                run_hooks(*cycle, nullptr);
                // Kind 0 is left out and the upper bound is exclusive. One cycle goes through all
                // kinds in turn, so each kind also meets the values the previous one left behind.
                for (std::int32_t kind = 1; kind < probing::geometry::geometry_kind_count; ++kind) {
                    SCOPED_TRACE(kind);
                    run_hooks(*cycle, probing::geometry::make_geometry_of_kind(kind));
                }
            }
        }
    }
    // Equal sizes mean that no maker was left without a table row, since only numbers with a maker
    // were noted.
    EXPECT_EQ(seen.size(), makers().size());
}

}  // namespace heidenhain_datum_table_counts_test
