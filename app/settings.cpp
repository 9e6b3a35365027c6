/*
 * Sets the settings record to its defaults, copies it, and builds the message texts for values
 * that a posting needs but cannot use. Unusable numbers stay in the record as texts in the unread
 * lists, and posting_refusals turns them into boxes only for the parts of the section the caller
 * says it uses. It changes nothing in the record, and showing the returned texts is left to the
 * caller.
 */
#include "app/settings.h"

#include "app/translator.h"
#include "probing/output/label_pool.h"
#include "probing/post/decimal_text.h"
#include "utility/format.h"
#include "utility/text.h"

namespace {

// A number of an unread entry as its refusal shows it: the number when its text is wholly one,
// else the text in quotes.
std::wstring shown_number(const std::wstring& text)
{
    std::int32_t number = 0;
    return probing::read_whole_decimal(utility::to_utf8(text), number) ? std::to_wstring(number)
                                                                       : L"\"" + text + L"\"";
}

bool is_whole(const std::wstring& text)
{
    std::int32_t number = 0;
    return probing::read_whole_decimal(utility::to_utf8(text), number);
}

}  // namespace

void PostSettings::reset() { *this = PostSettings(); }

void OutputFormats::reset() { *this = OutputFormats(); }

// The initializers in the header run first and reset() then overwrites them, so a default given in
// both places must be changed in both.
ProbingAppSettings::ProbingAppSettings() { reset(); }

void ProbingAppSettings::reset()
{
    files.clear();
    post.reset();
    simulation_value = 0;
    formats.reset();
    restart_id_min = 1999000;
    restart_id_max = 1999999;
    restart_id_range_refusal.clear();
    restart_id_range_text.clear();
    has_probe_on = false;
    has_probe_off = false;
    has_restart_id_range = false;
    has_variable_range = false;
    use_deviation_data_format = true;
    probe_on.clear();
    probe_off.clear();
    custom_extensions.clear();
    version = 0;
    tool_calibrations.clear();
    axis_combinations.clear();
    unread_variable_ranges.clear();
    unread_tool_calibrations.clear();
    unread_axis_combinations.clear();
    unread_simulation.reset();
}

std::vector<std::wstring> ProbingAppSettings::posting_refusals(const section_uses& uses) const
{
    std::vector<std::wstring> boxes;
    // The format goes through translate_format, so a translation that lost one of the two %s is
    // replaced by the English text and both arguments still fit.
    const auto refuse = [&](const wchar_t* format, const std::wstring& shown, const wchar_t* why) {
        boxes.push_back(utility::format(probing::translate_format(format), shown, why));
    };
    if (unread_simulation && uses.simulation)
        refuse(L"The post's Simulation MP6140 %s cannot be used: %s", L"\"" + *unread_simulation + L"\"",
               L"it is no number");
    if (uses.variable_ranges) {
        for (const variable_range& range : variable_ranges)
            if (const std::wstring problem = probing::label_range_problem(range.min, range.max); !problem.empty())
                refuse(L"The post's Variable Range %s cannot be used: %s",
                       std::to_wstring(range.min) + L" to " + std::to_wstring(range.max), problem.c_str());
        // For the pair "500" and "5 06" the minimum is whole, so the box shows 500 to "5 06" and
        // blames the maximum. When both texts are bad, only the minimum is blamed.
        for (const auto& [min, max] : unread_variable_ranges)
            refuse(L"The post's Variable Range %s cannot be used: %s", shown_number(min) + L" to " + shown_number(max),
                   is_whole(min) ? L"its maximum is no whole number" : L"its minimum is no whole number");
    }
    // The entries below matter only to mill-turn postings; the boxes gathered so far still go back
    // to the caller.
    if (!uses.mill_turn)
        return boxes;
    for (const auto& [tool, calibration] : unread_tool_calibrations)
        refuse(L"The post's Tool Calibration %s cannot be used: %s",
               shown_number(tool) + L" to " + shown_number(calibration),
               is_whole(tool) ? L"its calibration is no whole number" : L"its tool number is no whole number");
    for (const auto& [name, work_offset] : unread_axis_combinations)
        refuse(L"The post's Axis Combination %s cannot be used: %s",
               L"\"" + name + L"\" to " + shown_number(work_offset), L"its work offset is no whole number");
    return boxes;
}

void ProbingAppSettings::assign(const ProbingAppSettings& other) { *this = other; }
