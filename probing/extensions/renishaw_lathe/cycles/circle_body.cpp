/*
 * Builds the probing of a bore or boss, keeps it in step with its circle and draws its touches.
 * build_circle_cycle sets flags and results and fills the slots, and append_tolerance_rows adds
 * the rows that depend on category and controller family. The remaining functions work on those
 * slots, so the build has to come first. Edits flow from the parameters to the cycle's circle, and
 * a changed circle flows back through circle_geometry_updated. circle_toolpath reads the
 * parameters and the operation tool, not the circle. Nothing is stored here: all state lives in
 * the cycle and the slots passed in.
 */
#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"

#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/toolpath.h"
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

namespace circle_body_local {

// The feedback row: okuma has the advanced one, every other family the percent one.
void add_feedback(probe_cycle& cycle, circle_slots& slots, bool okuma, bool additional)
{
    // Both forms share the percent image and text; only the parameter and its slot differ, so a
    // build fills one feedback slot and leaves the other alone.
    const std::wstring image = L"tool_adjustment_feedback_percent_generic_image";
    const std::wstring text = L"tool_adjustment_feedback_percent_generic_text";
    if (okuma)
        add(cycle, slots.advanced_tool_adjustment_feedback,
            make_parameter_advanced_tool_adjustment_feedback(image, text, additional));
    else
        add(cycle, slots.tool_adjustment_feedback, make_parameter_tool_adjustment_feedback(image, text, additional));
}

}  // namespace circle_body_local

void append_feature_to_feature_results(probe_cycle& cycle)
{
    using namespace probing::lathe;
    // The results are pushed in the order of this list. A braced list in a range-for has one
    // element type, so a maker added here needs the same signature as the others and must be
    // callable without arguments.
    for (const auto make :
         {make_result_ftf_x_incremental, make_result_ftf_x_error, make_result_ftf_y_incremental,
          make_result_ftf_y_error, make_result_ftf_z_incremental, make_result_ftf_z_error,
          make_result_ftf_min_distance, make_result_ftf_min_distance_error, make_result_ftf_ftf_angle,
          make_result_ftf_angle_error, make_result_ftf_position_error, make_result_ftf_metal_condition,
          make_result_ftf_out_of_tolerance, make_result_ftf_probe_error})
        cycle.measurement_results.push_back(make());
}

void set_measuring_flags(probe_cycle& cycle)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    // Only inspection switches these two on; for another category they keep the value they had, as
    // nothing here resets them.
    if (cycle.category.key == CycleCategory::inspection().key) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
}

void append_circle_results(probe_cycle& cycle)
{
    using namespace probing::lathe;
    // Setpoints, actuals and deviations come as X, Y and diameter each. The results are appended
    // without clearing the list, so a second call on the same cycle would add them twice.
    for (const auto make :
         {make_result_center_x_setpoint, make_result_center_y_setpoint, make_result_diameter_setpoint,
          make_result_center_x_actual, make_result_center_y_actual, make_result_diameter_actual,
          make_result_center_x_deviation, make_result_center_y_deviation, make_result_diameter_deviation,
          make_result_position_error, make_result_metal_condition, make_result_out_of_tolerance,
          make_result_probe_error})
        cycle.measurement_results.push_back(make());
}

void build_circle_cycle(probe_cycle& cycle, circle_slots& slots, circle_kind kind,
                        const cnc_definition_ptr& definition, const extension_ptr& extension)
{
    set_measuring_flags(cycle);
    append_circle_results(cycle);
    append_feature_to_feature_results(cycle);

    // The image and text keys are put together from kind and orientation: a three-point boss with
    // orientation 1 asks for boss_3_points_vertical_x1_image, a four-point bore with any other
    // orientation for bore_horizontal_x1_image.
    const std::wstring stem = std::wstring(kind.outside ? L"boss" : L"bore") + (kind.three_point ? L"_3_points" : L"");
    const std::wstring side = stem + (cycle.category.orientation == 1 ? L"_vertical_" : L"_horizontal_");
    const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
    const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
    add(cycle, slots.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
    add(cycle, slots.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
    add(cycle, slots.diameter, make_parameter_diameter(image(L"diameter"), text(L"diameter")));
    add(cycle, slots.meas_height, lathe::make_parameter_meas_height(image(L"z1"), text(L"z1")));
    // A four-point cycle leaves the three angle slots unset. circle_toolpath dereferences nothing
    // else in their place but its fixed angles, so both calls must be given the same kind.
    if (kind.three_point) {
        add(cycle, slots.meas_angle_a, make_parameter_meas_angle_a(image(L"a1"), text(L"a1")));
        add(cycle, slots.meas_angle_b, make_parameter_meas_angle_b(image(L"b1"), text(L"b1")));
        add(cycle, slots.meas_angle_c, make_parameter_meas_angle_c(image(L"c1"), text(L"c1")));
    }
    // A bore gets the optional form, whose enabled flag circle_toolpath reads: switched off, the
    // probe stays down inside the bore. For a boss that flag is not consulted.
    add(cycle, slots.safety_distance,
        kind.outside ? lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety"))
                : lathe::make_parameter_safety_distance_optional(image(L"safety"), text(L"safety")));
    add(cycle, slots.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    add(cycle, slots.overtravel,
        make_parameter_overtravel(L"probe_overtravel_distance_generic_image", L"probe_overtravel_distance_generic_text"));
    add(cycle, slots.print_data, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));

    // False asks for separate X and Y setpoints, since the center of a circle has both.
    append_tolerance_rows(cycle, slots, definition, extension, false);
}

void append_tolerance_rows(probe_cycle& cycle, circle_slots& slots, const cnc_definition_ptr& definition,
                           const extension_ptr& extension, bool single_setpoint)
{
    // A category that is neither of these two gets no rows here; only the handling of the update
    // type at the end still runs.
    const bool datum = cycle.category.key == CycleCategory::datum().key;
    const bool inspection = cycle.category.key == CycleCategory::inspection().key;
    // Without an extension the family is family_unsupported, which is treated like any family
    // without a branch of its own: the full rows, with the percent feedback.
    const int family = extension ? controller_family(*extension) : family_unsupported;
    const bool haas = family == family_haas;
    const bool okuma = family == family_okuma;

    // These lambdas let both categories add the same rows at different places in their sequence;
    // `additional` is true for datum and false for inspection.
    const auto tool_offset = [&](bool additional) {
        add(cycle, slots.tool_adjust_offset_number,
            make_parameter_tool_adjust_offset_number(L"tool_offset_number_to_be_updated_generic_image",
                                                     L"tool_offset_number_to_be_updated_generic_text", additional));
        add(cycle, slots.tool_update_type,
            make_parameter_tool_update_type(keys::empty_key(), L"tool_update_type_generic_text", additional));
    };
    const auto dimension_tolerance = [&](bool additional) {
        add(cycle, slots.dimension_tolerance,
            make_parameter_dimension_tolerance(L"width_dimension_tolerance_generic_image",
                                               L"width_dimension_tolerance_generic_text", additional));
    };
    const auto feature_to_feature = [&] {
        add(cycle, slots.feature_to_feature_mode,
            make_parameter_feature_to_feature_mode(L"feature_to_feature_mode_generic_image",
                                                   L"feature_to_feature_mode_generic_text"));
    };

    if (datum) {
        add(cycle, slots.work_offset,
            make_parameter_work_offset(L"workoffset_generic_image", L"workoffset_generic_text",
                                       make_work_offset_options(definition, extension),
                                       default_work_offset(definition, extension)));
        // Only one form of the setpoint is filled and the other slots stay unset, so code that
        // reads them must know which form its cycle was built with.
        if (single_setpoint) {
            add(cycle, slots.datum_setpoint,
                make_parameter_datum_setpoint(L"datum_setpoint_generic_image", L"datum_setpoint_generic_text"));
        } else {
            add(cycle, slots.datum_setpoint_x,
                make_parameter_datum_setpoint_x(L"datum_setpoint_x_generic_image", L"datum_setpoint_x_generic_text"));
            add(cycle, slots.datum_setpoint_y,
                make_parameter_datum_setpoint_y(L"datum_setpoint_y_generic_image", L"datum_setpoint_y_generic_text"));
        }
        feature_to_feature();
        tool_offset(true);
        dimension_tolerance(true);
        // A haas datum cycle stops at the rows above, so the slots of these five stay unset.
        if (!haas) {
            add_experience_row(cycle, slots.experience_value, true);
            circle_body_local::add_feedback(cycle, slots, okuma, true);
            add_true_position_row(cycle, slots.true_position_tolerance, true);
            add_upper_limit_row(cycle, slots.upper_tolerance_limit, true);
            add_null_band_row(cycle, slots.null_band, true);
        }
    } else if (inspection) {
        // The haas test stands twice because the zone value, the dimension tolerance and the
        // siemens column are added in between; merging the two blocks would change the order in
        // which the rows are added.
        if (!haas) {
            add_upper_limit_row(cycle, slots.upper_tolerance_limit, false);
            circle_body_local::add_feedback(cycle, slots, okuma, false);
            add_null_band_row(cycle, slots.null_band, false);
        }
        add(cycle, slots.tool_tolerance_zone_value,
            make_parameter_tool_tolerance_zone_value(L"remaching_tolerance_value_generic_image",
                                                     L"remaching_tolerance_value_generic_text"));
        dimension_tolerance(false);
        // The offset column exists for siemens inspection only and shares its image and text keys
        // with the percent feedback.
        if (family == family_siemens)
            add(cycle, slots.tool_offset_column,
                make_parameter_tool_offset_column(L"tool_adjustment_feedback_percent_generic_image",
                                                  L"tool_adjustment_feedback_percent_generic_text"));
        if (!haas) {
            add_experience_row(cycle, slots.experience_value, false);
            add_true_position_row(cycle, slots.true_position_tolerance, false);
        }
        tool_offset(false);
        feature_to_feature();
    }

    // This has to follow the branches, because it works on the row that tool_offset adds there.
    hide_update_type_row(slots.tool_update_type, family);
}

void circle_tool_selected(const probe_cycle& cycle, const circle_slots& slots)
{
    // The measured size is a diameter, so the tool's diameter offset number is the one taken over.
    cycle::set(slots.tool_adjust_offset_number, cycle.tool_list_tool.diameter_offset_number);
}

void circle_validation_changed(const probe_cycle& cycle, const circle_slots& slots, int condition,
                                   bool outside)
{
    // Changes to any other validation condition leave the slots as they are.
    if (condition != cycle::remachining_condition)
        return;
    follow_rework_action(condition, cycle.validation, slots.tool_adjust_offset_number);
    // This slot is filled for okuma only; with the other families an unset slot is passed on.
    apply_operation_feedback_direction(cycle.validation, outside, slots.advanced_tool_adjustment_feedback);
}

void circle_parameters_updated(probe_cycle& cycle, const circle_slots& slots)
{
    // A cycle whose geometry is not a circle has nothing to keep in step. Once there is a circle
    // the slots are dereferenced untested, so the parameters must have been built.
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    circle->center.set_x(slots.x_axis_1st->value);
    circle->center.set_y(slots.y_axis_1st->value);
    circle->set_diameter(slots.diameter->value);
    // The measuring height serves as the circle's Z; the clearance height has no counterpart in
    // the circle.
    circle->center.set_z(slots.meas_height->value);
}

void circle_parameter_input(probe_cycle& cycle, const circle_slots& slots, int id)
{
    // Handled before the circle is fetched, so the tool is cleared even when the cycle has no
    // circle.
    if (id == 31) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    // Only the edited value reaches the circle, and an id not listed changes nothing. A parameter
    // that should move the circle needs its id here as well as a line in
    // circle_parameters_updated.
    if (id == 0)
        circle->center.set_x(slots.x_axis_1st->value);
    else if (id == 1)
        circle->center.set_y(slots.y_axis_1st->value);
    else if (id == 2)
        circle->center.set_z(slots.meas_height->value);
    else if (id == 20)
        circle->set_diameter(slots.diameter->value);
}

void circle_geometry_updated(probe_cycle& cycle, const circle_slots& slots)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    cycle::set(slots.x_axis_1st, circle->center_x());
    cycle::set(slots.y_axis_1st, circle->center_y());
    // Both heights are handed over together, as circle_toolpath draws nothing when the pair fails
    // clearance_above.
    cycle::move_heights(slots.meas_height, slots.clearance_height, circle->center_z());
    cycle::set(slots.diameter, circle->diameter());
}

bool circle_toolpath(const probe_cycle& cycle, const circle_slots& slots, circle_kind kind, toolpath& path)
{
    if (!cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return false;
    // A diameter of zero or less is noted, but does not end the drawing here.
    cycle::note_size_not_above_zero(slots.diameter);
    const double r = cycle.operation_tool.effective_radius();
    const bool outside = kind.outside;
    const bool stay_down = !outside && !slots.safety_distance->enabled;
    // Staying down in a bore of 40 gives 0.49 * 40 = 19.6, just short of the radius of 20, so
    // backing off from the wall by that much does not cross the center. Otherwise a safety
    // distance of 5 and a tool radius of 3 give 8.
    const double approach = stay_down ? 0.49 * cycle::real(slots.diameter) : cycle::real(slots.safety_distance) + r;
    // The four fixed touches come as opposite pairs, first along X and then along Y; the user's
    // angles keep the order A, B, C.
    const std::vector<double> angles =
        kind.three_point ? std::vector<double>{cycle::real(slots.meas_angle_a), cycle::real(slots.meas_angle_b),
                                               cycle::real(slots.meas_angle_c)}
                         : std::vector<double>{0.0, 180.0, 90.0, -90.0};
    // The clearance is raised by the tool radius: a height of 50 with a radius of 3 passes 53.
    return path.measure_circle(utility::vector_3d(cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st),
                                                  cycle::real(slots.meas_height)),
                               cycle::real(slots.diameter), angles, approach,
                               cycle::real(slots.clearance_height) + r, stay_down, outside, true, false);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
