#include "probing/cnc_definition/okuma.h"

#include "app/application.h"
#include "app/settings.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/okuma/measure_angle.h"
#include "probing/cnc_definition/okuma/measure_diameter.h"
#include "probing/cnc_definition/okuma/measure_point.h"
#include "probing/cnc_definition/okuma/measure_rectangle.h"
#include "probing/cnc_definition/okuma/measure_width.h"
#include "probing/cnc_definition/settings_scope.h"

namespace probing::cnc_definition {

namespace {

const label_style okuma_labels{okuma::label_text, L""};
// The probe-triggered outcomes are marked as scrap and re-machining.
const fanuc_detail::branch_style okuma_branches{&okuma_labels, 8002, 8003, true};

}  // namespace

okuma::okuma()
{
    id = L"okuma";
    display_name_ = L"Okuma";
    parenthesis_comments = true;
    nc_label_syntax = {{{L"NL", L""}}, {L"GOTO"}, L"NL"};
}

bool okuma::initialise()
{
    set_stylus_radius_flag(true);
    const ProbingApplication* app = probing_app();
    const int offsets = app && app->mill_turn ? 10 : 400;
    work_offsets.clear();
    for (int i = 1; i <= offsets; ++i)
        work_offsets.push_back({i, L"G15 H" + std::to_wstring(i), {}});
    default_work_offset = 1;
    variable_prefix = L"VC";
    set_variable_ranges({{50, 99}});
    if (current_settings().post.control_sub_name == L"Lathe")
        return true;

    const CycleCategory alignment = CycleCategory::alignment();
    const CycleCategory datum = CycleCategory::datum();
    const CycleCategory inspection = CycleCategory::inspection();
    surface_cycles = {std::make_shared<cycles::measure_point>(inspection)};
    // The nested `cycles` hides the base's list of that name.
    base::cycles = {
        std::make_shared<cycles::measure_angle>(),
        std::make_shared<cycles::measure_point>(datum),
        std::make_shared<cycles::measure_width>(datum, false),
        std::make_shared<cycles::measure_width>(datum, true),
        std::make_shared<cycles::measure_rectangle>(datum, false),
        std::make_shared<cycles::measure_rectangle>(datum, true),
        std::make_shared<cycles::measure_diameter>(datum, false),
        std::make_shared<cycles::measure_diameter>(datum, true),
        std::make_shared<cycles::measure_point>(inspection),
        std::make_shared<cycles::measure_width>(inspection, false),
        std::make_shared<cycles::measure_width>(inspection, true),
        std::make_shared<cycles::measure_rectangle>(inspection, false),
        std::make_shared<cycles::measure_rectangle>(inspection, true),
        std::make_shared<cycles::measure_diameter>(inspection, false),
        std::make_shared<cycles::measure_diameter>(inspection, true),
    };
    return true;
}

bool okuma::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                    const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition, okuma_branches);
}

bool okuma::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                          const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition, okuma_branches);
}

bool okuma::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                         const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition, okuma_branches);
}

bool okuma::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block, okuma_branches);
}

bool okuma::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

bool okuma::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer, okuma_labels);
}

bool okuma::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer, okuma_labels);
}

void okuma::write_branch_action(const branch_writer& context, int action, int goto_id, std::wstring comment)
{
    branch_writer okuma_context = context;
    okuma_context.style = &okuma_labels;
    okuma_context.write_action(action, goto_id, std::move(comment));
}

}  // namespace probing::cnc_definition
