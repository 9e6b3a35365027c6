// What the measuring cycle tests share: the list check with the tool parameter's picture key,
// the result ids and texts, and the result lines a cycle writes after its block.
#pragma once

#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"

#include <string>
#include <utility>
#include <vector>

namespace heidenhain_measure_test {

using namespace heidenhain_datum_test;

// A maker of the controller in the form the identity checks take.
template <auto make>
std::shared_ptr<probing::probe_cycle> as_maker(std::uint64_t count, bool iso)
{
    return make(count, iso);
}

// The full list in order with its text keys; picture keys of the cycle's number, Q330 with
// the key of 421, or all empty.
inline void expect_list(const probing::probe_cycle& cycle, const std::vector<std::pair<int, std::wstring>>& entries,
                        bool empty_images = false)
{
    ASSERT_EQ(cycle.parameters.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& p = cycle.parameters[i];
        SCOPED_TRACE(p->id);
        EXPECT_EQ(p->id, entries[i].first);
        EXPECT_EQ(p->help_text, entries[i].second);
        const int owner = p->id == 330 ? 421 : cycle.number;
        EXPECT_EQ(p->help_image,
                  empty_images ? std::wstring() : probing::heidenhain_detail::parameter_image(owner, p->id));
    }
}

// Sections shown by a built cycle.
inline void expect_sections(const probing::probe_cycle& cycle, bool tool_list, bool validation)
{
    EXPECT_EQ(cycle.tool_list_shown, tool_list);
    EXPECT_TRUE(cycle.results_shown);
    EXPECT_EQ(cycle.validation_shown, validation);
}

inline std::vector<int> result_ids(const probing::probe_cycle& cycle)
{
    std::vector<int> ids;
    for (const auto& result : cycle.measurement_results)
        ids.push_back(result->result_id);
    return ids;
}

inline std::vector<std::wstring> result_outputs(const probing::probe_cycle& cycle)
{
    std::vector<std::wstring> outputs;
    for (const auto& result : cycle.measurement_results)
        outputs.push_back(result->output);
    return outputs;
}

class MeasureOutput : public heidenhain_test::output_fixture {
protected:
    // Posts the cycle initialised by the fixture's controller without tolerance branch, with
    // the results of `enabled` switched on (variable Q100, Q101, ... in that order) and an
    // unknown result 77 appended; the lines after the block.
    std::vector<std::string> result_lines(probing::probe_cycle& cycle, const std::vector<std::wstring>& enabled)
    {
        ProbingAppSettings settings;
        const probing::cnc_definition::settings_scope scope(settings);
        EXPECT_TRUE(cycle.initialise(controller_, {}, 0));
        cycle.validation.active = false;
        cycle.measurement_results.push_back(probing::make_measurement_result(77, L"odd", L"Odd", true));
        int variable = 100;
        for (const std::wstring& key : enabled) {
            cycle.set_measurement_result_enabled(key, true);
            cycle.find_measurement_result(key)->value = L"Q" + std::to_wstring(variable++);
        }
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer_, false, false));
        const std::vector<std::string> lines = strings_by_line();
        const std::size_t block = cycle.parameters.size() + 1;
        return lines.size() < block ? lines : std::vector<std::string>(lines.begin() + block, lines.end());
    }
};

}  // namespace heidenhain_measure_test
