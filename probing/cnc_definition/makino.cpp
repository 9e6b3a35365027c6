/*
 * Sets up the Makino controller and connects its output methods to the shared Fanuc writers. After
 * the constructor has filled the identity fields, initialise applies the common Fanuc set-up and
 * builds the prototypes of the measuring cycles. The branch, offset and label methods keep no
 * state of their own: each passes the writer and its arguments to one fanuc_detail function and
 * returns that function's answer, so a change to a shared writer also changes this controller's
 * programs.
 */
#include "probing/cnc_definition/makino.h"

#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "probing/cnc_definition/makino/measure_4th_axis.h"
#include "probing/cnc_definition/makino/measure_angle.h"
#include "probing/cnc_definition/makino/measure_circle_segment.h"
#include "probing/cnc_definition/makino/measure_diameter.h"
#include "probing/cnc_definition/makino/measure_point.h"
#include "probing/cnc_definition/makino/measure_rectangle.h"
#include "probing/cnc_definition/makino/measure_width.h"

namespace probing::cnc_definition {

makino::makino()
{
    id = L"makino";
    display_name_ = L"Makino";
    parenthesis_comments = true;
}

bool makino::initialise()
{
    // Works on this object directly and leaves the two cycle lists to be filled below.
    fanuc_detail::initialise_fanuc_style(*this);
    const CycleCategory alignment = CycleCategory::alignment();
    const CycleCategory datum = CycleCategory::datum();
    const CycleCategory inspection = CycleCategory::inspection();
    // The nested `cycles` hides the base's list of that name.
    surface_cycles = {std::make_shared<cycles::measure_point>(inspection)};
    // The list is assigned as a whole, so another call replaces it instead of extending it. It
    // holds 3 alignment, 9 datum and 10 inspection prototypes. Width, rectangle, diameter and
    // circle segment appear twice in both datum and inspection, false before true, because one
    // class serves two variants. The angle cycle has no datum entry, and the 4th axis belongs to
    // alignment alone. make_shared needs complete classes, which is why the headers under makino/
    // are included here while makino.h merely declares the names.
    base::cycles = {
        std::make_shared<cycles::measure_angle>(alignment),
        std::make_shared<cycles::measure_4th_axis>(alignment, true),
        std::make_shared<cycles::measure_4th_axis>(alignment, false),
        std::make_shared<cycles::measure_width>(datum, false),
        std::make_shared<cycles::measure_width>(datum, true),
        std::make_shared<cycles::measure_rectangle>(datum, false),
        std::make_shared<cycles::measure_rectangle>(datum, true),
        std::make_shared<cycles::measure_diameter>(datum, false),
        std::make_shared<cycles::measure_diameter>(datum, true),
        std::make_shared<cycles::measure_circle_segment>(datum, false),
        std::make_shared<cycles::measure_circle_segment>(datum, true),
        std::make_shared<cycles::measure_point>(datum),
        std::make_shared<cycles::measure_angle>(inspection),
        std::make_shared<cycles::measure_width>(inspection, false),
        std::make_shared<cycles::measure_width>(inspection, true),
        std::make_shared<cycles::measure_rectangle>(inspection, false),
        std::make_shared<cycles::measure_rectangle>(inspection, true),
        std::make_shared<cycles::measure_diameter>(inspection, false),
        std::make_shared<cycles::measure_diameter>(inspection, true),
        std::make_shared<cycles::measure_circle_segment>(inspection, false),
        std::make_shared<cycles::measure_circle_segment>(inspection, true),
        std::make_shared<cycles::measure_point>(inspection),
    };
    return true;
}

bool makino::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                     const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool makino::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                           const std::wstring& condition, const std::wstring& second_condition)
{
    // No branch style is passed, so the shared function's own style applies, whereas
    // KineticControl supplies one.
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition);
}

bool makino::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                          const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition);
}

bool makino::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block);
}

bool makino::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                      const cycle::macro_arguments& axes)
{
    // The variant is reduced to a plain number before the shared Fanuc mapping turns it into
    // words. Circle cycles write their datum update through write_work_offset_update instead, so a
    // change to the offset numbering concerns both paths.
    return fanuc_detail::write_work_offset_shift(writer, flag, fanuc_detail::fanuc_offset_words(work_offset.to_int()),
                                                 axes);
}

bool makino::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool makino::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
