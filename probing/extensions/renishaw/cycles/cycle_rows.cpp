/*
 * Builds the parameter rows that several cycles have in common and writes the words that follow a
 * measuring call. Each `add_*` function makes parameters and passes them through `add_row`, which
 * fills the cycle's handle and appends to its list, so the order of calls decides the order of
 * rows. The handles are the cycle's own members, taken by reference; later code reads the values
 * through them, and `write_measuring_words` turns the active ones into words.
 */
#include "probing/extensions/renishaw/cycles/cycle_rows.h"

#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"

namespace probing::third_party::renishaw::cycles {

namespace {

// Returns a reference, so the fallback for a null definition has to be a static list; a local one
// would be gone on return. Otherwise the reference points into the definition and is good only as
// long as that lives.
const cycle::option_list& work_offsets_of(const std::shared_ptr<cnc_definition::base>& definition)
{
    static const cycle::option_list none;
    return definition ? definition->work_offsets : none;
}

// Returns by value, so an empty variant can serve when there is no definition.
utility::variant default_work_offset_of(const std::shared_ptr<cnc_definition::base>& definition)
{
    return definition ? definition->default_work_offset : utility::variant();
}

}  // namespace

// Compares the keys alone; two categories that differ in other fields but share a key count as the
// same.
bool in_category(const probe_cycle& cycle, const CycleCategory& category)
{
    return cycle.category.key == category.key;
}

void add_row(probe_cycle& cycle, parameter_ptr& handle, parameter_ptr made)
{
    handle = std::move(made);
    // Passes `handle`, not `made`, which has been moved from by now.
    cycle.add_parameter(handle);
}

// `optional_safety` affects the safety distance alone; both other heights are made the same way in
// either case.
void add_height_rows(probe_cycle& cycle, parameter_ptr& meas_height, parameter_ptr& safety_distance,
                     parameter_ptr& clearance_height, bool optional_safety)
{
    add_row(cycle, meas_height,
            make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic"));
    add_row(cycle, safety_distance,
            make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic",
                                           optional_safety));
    add_row(cycle, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
}

void add_overtravel_and_print_rows(probe_cycle& cycle, parameter_ptr& overtravel, parameter_ptr& print_data)
{
    add_row(cycle, overtravel,
            make_parameter_probe_overtravel(L"IDB_TCH_probe_overtravel_distance_generic",
                                            L"probe-overtravel-distance-generic", 0.0));
    add_row(cycle, print_data, make_parameter_print_data(L"IDB_TCH_print_data_generic", L"print-data-generic"));
}

void add_alarm_row(probe_cycle& cycle, parameter_ptr& alarm)
{
    // The kind is read once, while the rows are built. A cycle built for kind 5 keeps its M1 row
    // until its rows are built again. Both choices land in the same handle.
    add_row(cycle, alarm,
            controller_kind(cycle) == 5 ? make_parameter_alarm_m1(L"", L"") : make_parameter_alarm_m1_m2(L"", L""));
}

void add_datum_setpoint_rows(probe_cycle& cycle, parameter_ptr& x, parameter_ptr& y)
{
    add_row(cycle, x,
            make_parameter_datum_setpoint_x(L"IDB_TCH_datum_setpoint_x_generic", L"datum-setpoint-x-generic"));
    add_row(cycle, y,
            make_parameter_datum_setpoint_y(L"IDB_TCH_datum_setpoint_y_generic", L"datum-setpoint-y-generic"));
}

// The four key functions return references to function-local statics, which are created on the
// first call and stay valid for the callers that keep the reference. A cycle that makes its own
// upper tolerance row takes the keys from here.
const std::wstring& upper_tolerance_image()
{
    static const std::wstring image = L"IDB_TCH_width_upper_tolerance_limit_generic";
    return image;
}

const std::wstring& upper_tolerance_text()
{
    static const std::wstring text = L"upper-tolerance-limit-generic";
    return text;
}

const std::wstring& dimension_tolerance_image()
{
    static const std::wstring image = L"IDB_TCH_width_dimension_tolerance_generic";
    return image;
}

const std::wstring& dimension_tolerance_text()
{
    static const std::wstring text = L"width-dimension-tolerance-generic";
    return text;
}

// `additional` is passed on to the feedback and zone rows but not to the zone value.
void add_adjustment_rows(probe_cycle& cycle, const tolerance_rows& rows, bool additional, bool with_zone_value)
{
    add_row(cycle, rows.feedback,
            make_parameter_tool_adjust_feedback(L"IDB_TCH_tool_adjustment_feedback_percent_generic",
                                                L"tool-adjustment-feedback-percent-generic", additional));
    add_row(cycle, rows.zone,
            make_parameter_tool_tolerance_zone(L"IDB_TCH_tool_adjustment_tolerance_zone_generic",
                                               L"tool-adjustment-tolerance-zone-generic", additional));
    // When not asked for, the `zone_value` handle is left as it was, so a cycle must not count on
    // it being filled. When added, it shows the picture of the zone row with a text of its own.
    if (with_zone_value)
        add_row(cycle, rows.zone_value,
                make_parameter_tool_tolerance_zone_value(L"IDB_TCH_tool_adjustment_tolerance_zone_generic",
                                                         L"tool-adjustment-tolerance-zone-generic-value"));
}

void add_position_and_tool_rows(probe_cycle& cycle, const tolerance_rows& rows, bool additional)
{
    add_row(cycle, rows.center,
            make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                            L"true-position-tolerance-generic", additional));
    add_row(cycle, rows.tool_offset,
            make_parameter_tool_adjust_offset_number(L"IDB_TCH_tool_offset_number_to_be_updated_generic",
                                                     L"tool-offset-number-to-be-updated-generic", additional));
}

// Gives six rows, or seven with the zone value. The dimension row sits between the two shared
// pieces, which is why those are separate functions: cycles with another order call them directly.
void add_tolerance_rows(probe_cycle& cycle, const tolerance_rows& rows, parameter_ptr upper, bool additional,
                        bool with_zone_value)
{
    // The caller makes this row, as its kind can differ between cycles; ownership is moved on into
    // the handle.
    add_row(cycle, rows.upper, std::move(upper));
    add_adjustment_rows(cycle, rows, additional, with_zone_value);
    add_row(cycle, rows.dimension,
            make_parameter_dimension_tolerance(dimension_tolerance_image(), dimension_tolerance_text(), additional));
    add_position_and_tool_rows(cycle, rows, additional);
}

void add_feature_to_feature_mode_row(probe_cycle& cycle, parameter_ptr& mode)
{
    add_row(cycle, mode,
            make_parameter_feature_to_feature_mode(L"IDB_TCH_feature_to_feature_mode_generic",
                                                   L"feature-to-feature-mode-generic"));
}

// Adds ten rows: the angle tolerance, the eight tolerances and print data. The index in
// `tolerances` stands for a letter, in the order E, F, H, M, S, T, U, V, so index 2 is H and index
// 7 is V. Swapping two lines would keep the letters, but change the order of the list; swapping
// two indices would put values under the wrong letter.
void add_feature_to_feature_rows(probe_cycle& cycle, const std::shared_ptr<cnc_definition::base>& definition,
                                 parameter_ptr& angle_tolerance, std::array<parameter_ptr, 8>& tolerances,
                                 parameter_ptr& print_data)
{
    const std::wstring none;
    add_row(cycle, angle_tolerance, make_parameter_f2f_angle_tolerance(none, none));
    add_row(cycle, tolerances[0], make_parameter_experience_value(none, none));
    add_row(cycle, tolerances[1], make_parameter_f2f_tool_adjust_feedback(none, none));
    add_row(cycle, tolerances[2], make_parameter_f2f_dimension_tolerance(none, none));
    add_row(cycle, tolerances[3], make_parameter_f2f_center_tolerance(none, none));
    // Index 4 is S, the work offset, and the only row here that needs the definition. With a null
    // definition it gets no choices and an empty default.
    add_row(cycle, tolerances[4],
            make_parameter_f2f_work_offset(none, none, work_offsets_of(definition), default_work_offset_of(definition)));
    add_row(cycle, tolerances[5], make_parameter_f2f_tool_adjust_offset_number(none, none));
    add_row(cycle, tolerances[6], make_parameter_f2f_upper_tolerance(none, none));
    add_row(cycle, tolerances[7], make_parameter_f2f_tool_tolerance_zone(none, none));
    add_row(cycle, print_data, make_parameter_f2f_print_data(none, none));
}

// Only makes the parameter; the cycle still has to pass it to `add_row`. The last argument is what
// separates it from `make_optional_work_offset`.
parameter_ptr make_work_offset(const std::shared_ptr<cnc_definition::base>& definition)
{
    return make_parameter_work_offset(L"IDB_TCH_workoffset_generic", L"workoffset-generic",
                                      work_offsets_of(definition), default_work_offset_of(definition), false);
}

parameter_ptr make_optional_work_offset(const std::shared_ptr<cnc_definition::base>& definition)
{
    return make_parameter_work_offset(L"IDB_TCH_workoffset_generic", L"workoffset-generic",
                                      work_offsets_of(definition), default_work_offset_of(definition), true);
}

// Hands each value over through `active_value`, so a row that is switched off gives no word. The
// calls run in the order in which the words appear in the block, and the caller starts and ends
// that block.
void write_measuring_words(const macro_call_writer& out, const measuring_words& words)
{
    using cycle::active_value;
    out.write_h_tolerance(active_value(words.dimension));
    out.write_m_position_tolerance(active_value(words.center));
    out.write_q_overtravel(active_value(words.overtravel));
    out.write_s_work_offset(active_value(words.work_offset));
    // One of the two tool words is chosen, never both: with an active custom number of 12 and a
    // tool offset of 5, only the 12 is passed on. The null test comes first because `is_active` is
    // given the dereferenced parameter, and cycles without that row leave the pointer empty.
    if (words.custom_tool_number && cycle::is_active(*words.custom_tool_number))
        out.write_custom_value(active_value(words.custom_tool_number));
    else
        out.write_t_tool_offset(active_value(words.tool_offset));
    out.write_f_feedback_percent(active_value(words.feedback));
    out.write_u_upper_tolerance(active_value(words.upper));
    out.write_v_tolerance_zone(active_value(words.zone));
    out.write_w_print_data(active_value(words.print_data));
}

}  // namespace probing::third_party::renishaw::cycles
