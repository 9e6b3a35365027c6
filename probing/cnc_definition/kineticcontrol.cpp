/*
 * Adapts the shared Fanuc-style writers to the KineticControl controller. The constructor fills
 * the identity fields, initialise sets up the offset table, the variable range and the cycle
 * prototypes, and the supported output methods hand their arguments on to fanuc_detail. Two things
 * are supplied locally: the words that name a work offset and the style of the probe-triggered
 * branch. The operation id and cut number of the branch methods stay unnamed because nothing here
 * uses them.
 */
#include "probing/cnc_definition/kineticcontrol.h"

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cycle_category.h"
#include "utility/format.h"

namespace probing::cnc_definition {

namespace {

// G54 to G59 and G59.1 to G59.3 are this control's offsets 1 to 9, all set with L2.
fanuc_detail::offset_words offset_words(int number)
{
    if (number == 0)
        return std::vector<std::wstring>{L"P0"};
    // P takes the same number that initialise stores as the offset's value, so 7 (G59.1) gives L2
    // P7. A number such as 10 falls through to nullopt, which makes the shift fail without output.
    if (number >= 1 && number <= 9)
        return std::vector<std::wstring>{L"L2", L"P" + std::to_wstring(number)};
    return std::nullopt;
}

const fanuc_detail::branch_style kinetic_control_branches{&decimal_labels, 8002, 8003, false};

}  // namespace

KineticControl::KineticControl()
{
    id = L"kineticcontrol";
    display_name_ = L"KineticControl";
    parenthesis_comments = true;
}

bool KineticControl::initialise()
{
    set_stylus_radius_flag(true);
    // Values 1 to 6 get their G code from 53 + value, and 7 to 9 their decimal from value - 6: 6
    // gives G59, 7 gives G59.1. The range has to match the one offset_words accepts.
    for (int value = 1; value <= 9; ++value)
        work_offsets.push_back({value,
                                value <= 6 ? utility::format(L"G%d", 53 + value) : utility::format(L"G59.%d", value - 6),
                                {}});
    default_work_offset = 1;
    variable_prefix = L"#";
    set_variable_ranges({{600, 699}});
    // The nested struct named cycles hides the inherited list, hence the base:: prefix. Clearing
    // first keeps a second call from doubling the prototypes.
    base::cycles.clear();
    for (const CycleCategory& category : {CycleCategory::datum(), CycleCategory::inspection()})
        for (auto& prototype : kinetic_control::catalogue_half(category))
            base::cycles.push_back(std::move(prototype));
    return true;
}

bool KineticControl::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                             const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool KineticControl::output_probe_triggered_branch(probe_nci_writer& writer, int, int,
                                                   const cycle::validation_block& block, const std::wstring& condition,
                                                   const std::wstring& second_condition)
{
    // The local style goes in here alone; the tolerance branch passes none.
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition,
                                                      kinetic_control_branches);
}

bool KineticControl::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                  const std::wstring&, const std::wstring&)
{
    return false;
}

bool KineticControl::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool KineticControl::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                              const cycle::macro_arguments& axes)
{
    return fanuc_detail::write_work_offset_shift(writer, flag, offset_words(work_offset.to_int()), axes);
}

bool KineticControl::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool KineticControl::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
