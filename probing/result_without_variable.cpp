#include "probing/result_without_variable.h"

#include "probing/cnc_definition/base.h"
#include "probing/measurement_result.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

namespace probing {

std::wstring variable_ranges_text(const cnc_definition::base& control)
{
    const auto& ranges = control.variable_ranges;
    std::wstring text = ranges.size() == 1 ? L"variable range" : L"variable ranges";
    for (std::size_t i = 0; i < ranges.size(); ++i)
        text += (i == 0 ? L" " : i + 1 == ranges.size() ? L" and " : L", ") +
                utility::format(L"%d to %d", ranges[i].first, ranges[i].second);
    return text;
}

std::wstring no_variable_left(const probe_cycle& cycle, const std::wstring& key)
{
    const auto control = cycle.cnc_definition();
    return utility::format(L"no variable of its %s is left for the result '%s'",
                           control ? variable_ranges_text(*control) : std::wstring(L"variable ranges"), key);
}

std::vector<std::shared_ptr<measurement_result>> results_writing_line(const probe_cycle& cycle)
{
    std::vector<std::shared_ptr<measurement_result>> writing;
    for (const auto& result : cycle.measurement_results)
        if (result->is_selected())
            writing.push_back(result);
    return writing;
}

std::wstring result_without_variable(const probe_cycle& cycle)
{
    for (const auto& result : results_writing_line(cycle))
        if (!result->has_text_value())
            return no_variable_left(cycle, result->key);
    return L"";
}

}  // namespace probing
