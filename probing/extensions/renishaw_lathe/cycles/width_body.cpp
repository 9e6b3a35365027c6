/*
 * Builds the parameter rows for width measurements and answers the editing hooks that work on
 * them. start_width_list sets the flags and results and has to run before build_width_rows, which
 * reads one of those flags. Position rows depend on the orientation, tolerance rows on the
 * category and the controller family. Rows that do not apply leave their slots null, so code that
 * uses a slot must know that its row was built or test it.
 */
#include "probing/extensions/renishaw_lathe/cycles/width_body.h"

#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/tolerance_rows.h"
#include "probing/extensions/renishaw_lathe/help_keys.h"
#include "probing/extensions/renishaw_lathe/operation_values.h"
#include "probing/extensions/renishaw_lathe/options.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::parameter_ptr;

namespace width_body_local {

void append_results(probe_cycle& cycle)
{
    using namespace probing::lathe;
    // Appends without clearing, so a second call on the same cycle would list the results twice.
    for (const auto make : {make_result_coordinate_setpoint, make_result_width_setpoint, make_result_coordinate_actual,
                            make_result_width_actual, make_result_coordinate_deviation, make_result_width_deviation,
                            make_result_position_error, make_result_metal_condition, make_result_out_of_tolerance,
                            make_result_probe_error})
        cycle.measurement_results.push_back(make());
}

}  // namespace width_body_local

void start_width_list(probe_cycle& cycle)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    width_body_local::append_results(cycle);
    // The validation flag set here makes build_width_rows add the remachining tolerance row, which
    // is why this function goes first.
    if (cycle.category.key == CycleCategory::inspection().key) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
}

// Gives the common start of the help keys: "web" becomes "web_horizontal_" for orientation 0 and
// "web_vertical_" for 1. An empty answer means that there are no position rows for this
// orientation.
std::wstring position_help_side(const probe_cycle& cycle, const wchar_t* stem)
{
    const int orientation = cycle.category.orientation;
    if (orientation != 0 && orientation != 1)
        return {};
    return std::wstring(stem) + (orientation == 1 ? L"_vertical_" : L"_horizontal_");
}

// Expects a side that is not empty, since the keys are made by appending to it: "web_vertical_"
// and "x1" give "web_vertical_x1_image" and "web_vertical_x1_text".
void add_ridge_position_rows(probe_cycle& cycle, marposs::ridge_roles& r, const std::wstring& side, bool width_first)
{
    const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
    const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
    add(cycle, r.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
    add(cycle, r.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
    const auto width = [&] { add(cycle, r.width, make_parameter_width(image(L"width"), text(L"width"))); };
    const auto axis = [&] {
        add(cycle, r.meas_axis_2d, make_parameter_meas_axis_2d(image(L"meas_axis"), text(L"meas_axis")));
    };
    // Changes just the order of the two rows in the cycle's list; the same slots are filled either
    // way.
    if (width_first) {
        width();
        axis();
    } else {
        axis();
        width();
    }
    add(cycle, r.meas_height, lathe::make_parameter_meas_height(image(L"z1"), text(L"z1")));
}

// Puts a whole width list together: flags and results, position rows, then the shared rows. The
// safety distance is the one row whose kind the caller chooses.
void build_width(probe_cycle& cycle, width_slots& slots, const wchar_t* stem, bool width_first,
                 bool optional_safety, const cnc_definition_ptr& definition, const extension_ptr& extension)
{
    start_width_list(cycle);
    const int orientation = cycle.category.orientation;
    // Another orientation still gets the output, datum and tolerance rows, but its ridge slots
    // stay null. width_parameter_input tests its slots for this reason.
    if (orientation == 0 || orientation == 1) {
        const std::wstring side = position_help_side(cycle, stem);
        const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
        const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
        auto& r = slots.ridge;
        add_ridge_position_rows(cycle, r, side, width_first);
        add(cycle, r.safety_distance,
            optional_safety ? lathe::make_parameter_safety_distance_optional(image(L"safety"), text(L"safety"))
                            : lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety")));
        add(cycle, r.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    }
    build_width_rows(cycle, slots.rows, definition, extension);
}

void add_output_rows(probe_cycle& cycle, width_tolerance_slots& rows)
{
    add(cycle, rows.overtravel,
        make_parameter_overtravel(L"probe_overtravel_distance_generic_image", L"probe_overtravel_distance_generic_text"));
    add(cycle, rows.print_data, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));
}

void add_datum_rows(probe_cycle& cycle, width_tolerance_slots& rows, const cnc_definition_ptr& definition,
                    const extension_ptr& extension, bool xy_setpoints)
{
    // Outside the datum category the work offset and setpoint slots stay null.
    if (cycle.category.key != CycleCategory::datum().key)
        return;
    add(cycle, rows.work_offset,
        make_parameter_work_offset(L"workoffset_generic_image", L"workoffset_generic_text",
                                   make_work_offset_options(definition, extension),
                                   default_work_offset(definition, extension)));
    // A cycle gets either the single setpoint or the X and Y pair, never both. The rectangle asks
    // for the pair because it locates a center in two axes with one output.
    if (!xy_setpoints) {
        add(cycle, rows.datum_setpoint,
            make_parameter_datum_setpoint(L"datum_setpoint_generic_image", L"datum_setpoint_generic_text"));
        return;
    }
    add(cycle, rows.datum_setpoint_x,
        make_parameter_datum_setpoint_x(L"datum_setpoint_x_generic_image", L"datum_setpoint_x_generic_text"));
    add(cycle, rows.datum_setpoint_y,
        make_parameter_datum_setpoint_y(L"datum_setpoint_y_generic_image", L"datum_setpoint_y_generic_text"));
}

// The caller decides whether the row counts as an additional input: it does for alignment and
// datum, and does not for inspection.
void add_dimension_tolerance(probe_cycle& cycle, width_tolerance_slots& rows, bool additional)
{
    add(cycle, rows.dimension_tolerance,
        make_parameter_dimension_tolerance(L"width_dimension_tolerance_generic_image",
                                           L"width_dimension_tolerance_generic_text", additional));
}

void add_remachining_tolerance(probe_cycle& cycle, width_tolerance_slots& rows)
{
    add(cycle, rows.tool_tolerance_zone_value,
        make_parameter_tool_tolerance_zone_value(L"remaching_tolerance_value_generic_image",
                                                 L"remaching_tolerance_value_generic_text"));
}

void add_tool_offset_column(probe_cycle& cycle, width_tolerance_slots& rows)
{
    // This row borrows the help keys of the feedback percentage, so a change to those help texts
    // shows up here too.
    add(cycle, rows.tool_offset_column,
        make_parameter_tool_offset_column(L"tool_adjustment_feedback_percent_generic_image",
                                          L"tool_adjustment_feedback_percent_generic_text"));
}

// Chooses the tolerance rows by category and controller family. Inspection takes them as main
// inputs, alignment and datum as additional ones in another order, and any other category gets the
// output rows alone.
void build_width_rows(probe_cycle& cycle, width_tolerance_slots& rows, const cnc_definition_ptr& definition,
                      const extension_ptr& extension, bool xy_setpoints)
{
    const bool datum = cycle.category.key == CycleCategory::datum().key;
    const bool inspection = cycle.category.key == CycleCategory::inspection().key;
    const bool alignment = cycle.category.key == CycleCategory::alignment().key;
    // Without an extension the family counts as unsupported. That is not Haas, so the fuller set
    // of rows is built.
    const int family = extension ? controller_family(*extension) : family_unsupported;
    const bool haas = family == family_haas;
    const bool okuma = family == family_okuma;

    add_output_rows(cycle, rows);
    add_datum_rows(cycle, rows, definition, extension, xy_setpoints);

    const auto tool_offset = [&](bool additional) {
        add(cycle, rows.tool_adjust_offset_number,
            make_parameter_tool_adjust_offset_number(L"tool_offset_number_to_be_updated_generic_image",
                                                     L"tool_offset_number_to_be_updated_generic_text", additional));
    };
    const auto update_type = [&](bool additional) {
        add(cycle, rows.tool_update_type,
            make_parameter_tool_update_type(keys::empty_key(), L"tool_update_type_generic_text", additional));
    };
    // Okuma's feedback goes into a slot of its own, so one of the two feedback slots is always
    // null.
    const auto feedback = [&](bool additional) {
        const std::wstring image = L"tool_adjustment_feedback_percent_generic_image";
        const std::wstring text = L"tool_adjustment_feedback_percent_generic_text";
        if (okuma)
            add(cycle, rows.advanced_tool_adjustment_feedback,
                make_parameter_advanced_tool_adjustment_feedback(image, text, additional));
        else
            add(cycle, rows.tool_adjustment_feedback, make_parameter_tool_adjustment_feedback(image, text, additional));
    };

    if (inspection) {
        // Haas leaves out the upper limit, feedback, null band, experience and true position rows.
        // A Haas inspection with validation shown therefore has six rows: overtravel, print data,
        // remachining tolerance, dimension tolerance, tool offset number and update type.
        if (!haas) {
            add_upper_limit_row(cycle, rows.upper_tolerance_limit, false);
            feedback(false);
            add_null_band_row(cycle, rows.null_band, false);
        }
        // Depends on a flag that must be set before this function runs; setting it later adds no
        // row.
        if (cycle.validation_shown)
            add_remachining_tolerance(cycle, rows);
        add_dimension_tolerance(cycle, rows, false);
        if (family == family_siemens)
            add_tool_offset_column(cycle, rows);
        if (!haas) {
            add_experience_row(cycle, rows.experience_value, false);
            add_true_position_row(cycle, rows.true_position_tolerance, false);
        }
        tool_offset(false);
        update_type(false);
    } else if (alignment || datum) {
        // Much the same rows as for inspection, but the tool offset comes first, and the
        // remachining tolerance and the Siemens column are left out.
        tool_offset(true);
        update_type(true);
        add_dimension_tolerance(cycle, rows, true);
        if (!haas) {
            add_experience_row(cycle, rows.experience_value, true);
            feedback(true);
            add_true_position_row(cycle, rows.true_position_tolerance, true);
            add_upper_limit_row(cycle, rows.upper_tolerance_limit, true);
            add_null_band_row(cycle, rows.null_band, true);
        }
    }

    // Runs last because the row has to exist before it can be hidden. In categories without
    // tolerance rows the slot is null and nothing happens.
    hide_update_type_row(rows.tool_update_type, family);
}

void width_tool_selected(const probe_cycle& cycle, const width_tolerance_slots& rows, bool selected)
{
    // Clearing the selection keeps the offset number that was taken last.
    if (selected)
        marposs::take_tool_list_offset(cycle, rows.tool_adjust_offset_number);
}

void width_validation_changed(const probe_cycle& cycle, const width_tolerance_slots& rows, int condition,
                              bool direction)
{
    // Other conditions leave the offset number and the feedback as they are.
    if (condition != cycle::remachining_condition)
        return;
    follow_rework_action(condition, cycle.validation, rows.tool_adjust_offset_number);
    // The direction is the cycle's side; the rectangle cycle passes true for outside. The slot
    // given here is the Okuma one, which is null for the other families.
    apply_operation_feedback_direction(cycle.validation, direction, rows.advanced_tool_adjustment_feedback);
}

void width_parameter_input(probe_cycle& cycle, const marposs::ridge_roles& ridge_slots, int id)
{
    // Comes before the geometry test, so clearing the tool works without a picked ridge.
    if (id == 31) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto ridge = geometry::as_ridge(cycle.geometry());
    const auto& r = ridge_slots;
    if (!ridge)
        return;
    // Tests the slot together with the id, because the position rows may not have been built.
    // Editing id 18 with a width of 20, for example, sets the ridge's width to 20 and leaves its
    // center alone.
    if (id == 0 && r.x_axis_1st)
        ridge->set_center_x(r.x_axis_1st->value);
    else if (id == 1 && r.y_axis_1st)
        ridge->set_center_y(r.y_axis_1st->value);
    else if (id == 2 && r.meas_height)
        ridge->center.set_mid_z(r.meas_height->value);
    else if (id == 18 && r.width)
        ridge->set_width(r.width->value);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
