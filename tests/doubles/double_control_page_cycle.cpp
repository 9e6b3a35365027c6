/*
 * Builds a cycle that exercises the whole Cycle page and records what the page does to it.
 * build_parameters turns on the extra sections and adds seven parameters to the two from
 * build_common. The change hooks then log the condition, the action and the goto id held by their
 * own validation block. make returns an initialised cycle for the application's controller, so a
 * controller must be installed first.
 */
#include "doubles/double_control_page_cycle.h"

#include "app/application.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::testing {

namespace {

// Shortens the real-valued parameters below: they share non-negative limits and differ in id, key,
// label, value, state and whether they are additional input.
std::shared_ptr<cycle::parameter> real(int id, const wchar_t* key, const wchar_t* label, double value,
                                       const cycle::parameter_state& state, bool additional = false)
{
    return std::make_shared<cycle::parameter>(id, key, label, value, cycle::limits::non_negative(), 2, state, L"",
                                              L"", additional);
}

}  // namespace

double_control::page_cycle::page_cycle()
{
    id = cycle_id;
    display_name_ = L"Double page";
}

bool double_control::page_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Adds rows 0 and 1, so it must run before the parameters below; otherwise the row numbers
    // listed in the header no longer hold. A parameter added here also changes parameter_count,
    // now 2 + 7 = 9.
    double_control_detail::build_common(*this, cycle_id, L"Double page", measure_type::point_tool_axis, L"PAGE");
    custom_log_list_shown = true;
    detection_shown = true;
    tool_breakage_shown = true;
    goto_option_shown = true;
    offers_suppress_probe = true;
    // The start value 1 is that of the option "Single"; the options carry the values 1 and 2, not
    // their positions 0 and 1.
    add_parameter(std::make_shared<cycle::parameter>(
        3, L"probe_mode", L"Probe mode", utility::variant(1),
        std::vector<cycle::parameter_option>{{utility::variant(1), L"Single", {}}, {utility::variant(2), L"Double", {}}},
        1, cycle::state_default, L"", L"", false));
    // The limits 1 to 9 admit 7, so the refusal of 7 comes from on_parameter_validate alone and a
    // test can tell the two checks apart.
    add_parameter(std::make_shared<cycle::parameter>(4, L"repeats", L"Repeats", utility::variant(2),
                                                     cycle::limits{utility::variant(1), utility::variant(9)}, 1,
                                                     cycle::state_default, L"", L"", false));
    add_parameter(std::make_shared<cycle::parameter>(5, L"note", L"Note", utility::variant(std::wstring(L"first")),
                                                     cycle::limits{utility::variant(0), utility::variant(40)}, 6,
                                                     cycle::state_default, L"", L"", false));
    add_parameter(real(6, L"feed", L"Feed", 500.0, {false, true, true, true, true}));
    add_parameter(real(7, L"hidden_offset", L"Hidden offset", 1.0, cycle::state_hidden));
    // The last argument puts it among the additional inputs; the other calls of this helper leave
    // it at false.
    add_parameter(real(8, L"extra_depth", L"Extra depth", 4.0, cycle::state_default, true));
    add_parameter(std::make_shared<cycle::parameter>(9, L"extra_retries", L"Extra retries", utility::variant(1),
                                                     cycle::limits{utility::variant(0), utility::variant(5)}, 1,
                                                     cycle::state_optional, L"", L"", true));
    measurement_results.push_back(make_measurement_result(1, L"z", L"Z", true));
    measurement_results.push_back(make_measurement_result(2, L"z_error", L"Z error", false));
    return true;
}

std::shared_ptr<probe_cycle> double_control::page_cycle::create_instance() const
{
    return std::make_shared<page_cycle>();
}

// A copy takes along the calls recorded so far and the current output_lines, whereas
// create_instance starts with an empty record and three lines.
std::shared_ptr<probe_cycle> double_control::page_cycle::copy_instance() const { return std::make_shared<double_control::page_cycle>(*this); }

void double_control::page_cycle::on_validation_changed(int condition, int action)
{
    // Condition 2, action 1 and goto id 100 give "on_validation_changed(2,1,goto 100)". The goto
    // id is read when the hook runs, so the entry shows what the block held at that moment. count
    // still finds the entry by its bare name.
    calls.push_back(L"on_validation_changed(" + std::to_wstring(condition) + L"," + std::to_wstring(action) +
                    L",goto " + std::to_wstring(validation.goto_id(condition)) + L")");
}

void double_control::page_cycle::on_detection_validation_changed(int condition, int action)
{
    // Reads detection_validation, not validation: each of the four change hooks looks in its own
    // block, so an entry shows whether the id reached the right one.
    calls.push_back(L"on_detection_validation_changed(" + std::to_wstring(condition) + L"," +
                    std::to_wstring(action) + L",goto " + std::to_wstring(detection_validation.goto_id(condition)) +
                    L")");
}

void double_control::page_cycle::on_tool_breakage_validation_changed(int condition, int action)
{
    calls.push_back(L"on_tool_breakage_validation_changed(" + std::to_wstring(condition) + L"," +
                    std::to_wstring(action) + L",goto " +
                    std::to_wstring(tool_breakage_validation.goto_id(condition)) + L")");
}

void double_control::page_cycle::on_goto_option_changed(int condition, int action)
{
    calls.push_back(L"on_goto_option_changed(" + std::to_wstring(condition) + L"," + std::to_wstring(action) +
                    L",goto " + std::to_wstring(goto_option.goto_id(condition)) + L")");
}

void double_control::page_cycle::on_detection_validation_expanded(bool expanded)
{
    // Same form as the base class entries, so count finds it by the bare hook name.
    calls.push_back(expanded ? L"on_detection_validation_expanded(true)" : L"on_detection_validation_expanded(false)");
}

void double_control::page_cycle::on_tool_breakage_validation_expanded(bool expanded)
{
    calls.push_back(expanded ? L"on_tool_breakage_validation_expanded(true)"
                             : L"on_tool_breakage_validation_expanded(false)");
}

void double_control::page_cycle::on_goto_option_expanded(bool expanded)
{
    calls.push_back(expanded ? L"on_goto_option_expanded(true)" : L"on_goto_option_expanded(false)");
}

void double_control::page_cycle::on_custom_log_list_expanded(bool expanded)
{
    calls.push_back(expanded ? L"on_custom_log_list_expanded(true)" : L"on_custom_log_list_expanded(false)");
}

bool double_control::page_cycle::on_parameter_validate(int, const std::wstring& key, const utility::variant& value)
{
    // False refuses the value. Any other key, and any other number of repeats, is accepted here.
    return !(key == L"repeats" && value.to_int() == 7);
}

// Replaces the base hook without calling it, so no "(DOUBLE PAGE n)" line is written and no result
// is marked as assigned.
bool double_control::page_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    calls.push_back(L"on_output_after_coordinates");
    // With clearance height 10 and three lines, the Z values are 11, 12 and 13, which makes each
    // line distinct. An output_lines of 0 writes nothing, but the call is still recorded.
    for (int line = 1; line <= output_lines; ++line) {
        writer.write_sequence_number();
        writer.write_word(L"Z", double_control_detail::clearance_height(*this) + line, 2);
        writer.end_line();
    }
    return true;
}

// Returns the concrete type, so a test can set output_lines or read calls without a cast.
std::shared_ptr<double_control::page_cycle> double_control::page_cycle::make(int kind)
{
    auto cycle = std::make_shared<page_cycle>();
    cycle->initialise(probing_app()->controller, nullptr, kind);
    return cycle;
}

}  // namespace probing::testing
