/*
 * Builds, previews and posts a cycle that measures one width, of a web or a slot, along X or Y.
 * The constructor fixes the strategy, and outside() reads it back to choose images, the macro call
 * and the order of the branch conditions. build_parameters has to run before the other hooks,
 * because it fills the handles they read. The change hooks then keep those parameters and the
 * picked ridge in step. on_prepare_output changes the parameters in place for the posted frame,
 * and the output method writes from the same parameters.
 */
#include "probing/cnc_definition/makino/measure_width.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/ridge.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace makino_detail;

makino::cycles::measure_width::measure_width(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"width_outside", L"Width Outside", 2025, L"generic_web_display_image",
                                      L"generic_web_display_text"}
                           : identity{L"width_inside", L"Width Inside", 2024, L"generic_pocket_display_image",
                                      L"generic_pocket_display_text"});
    // outside() and create_instance() go by this pair later, so the web or slot choice lives on
    // through it.
    strategy_ = outside ? measure_type_entry{measure_type::ridge_od, L"ridge_od"}
                        : measure_type_entry{measure_type::ridge_id, L"ridge_id"};
}

bool makino::cycles::measure_width::outside() const
{
    return strategy().first == measure_type::ridge_od;
}

bool makino::cycles::measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool inspection = is_inspection(*this);
    const bool web = outside();
    set_web_sections(*this);
    measurement_results = {
        make_result_coordinate_setpoint(),
        make_result_width_setpoint(),
        cycle::make_result_coordinate_actual(),
        make_result_width_actual(),
        cycle::make_result_coordinate_deviation(),
        heidenhain::make_result_width_deviation(),
        make_result_coordinate_machine(),
        make_measurement_result(27, L"dir_plus", L"Direction: +", true),
        make_measurement_result(28, L"dir_minus", L"Direction: -", true),
    };
    // Some handles are made in one mode only, so all are cleared before a rebuild. A keep_down or
    // tool_offset left from an earlier build would pass the null checks that decide whether it
    // applies.
    slots = {};
    measuring_axis = datum_setpoint = position_tolerance = width_tolerance = nullptr;
    slots.x = make_parameter_x_axis(web ? L"generic_web_x1_image" : L"generic_pocket_x1_image", L"generic_center_x1_text");
    slots.y = make_parameter_y_axis(web ? L"generic_web_y1_image" : L"generic_pocket_y1_image", L"generic_center_y1_text");
    // Starts at 1, which the output code takes as X; 2 is Y.
    measuring_axis = make_parameter_meas_axis_2d(L"generic_datum_setpoint_XY_axis_generic_image",
                                                 L"generic_datum_setpoint_XY_axis_text");
    slots.width = make_parameter_width(web ? L"generic_web_width_image" : L"generic_pocket_width_image",
                                       L"generic_width_text");
    make_height_parameters(slots.measuring_height, slots.safety_distance, slots.clearance_height);
    // A web leaves this handle null, and web_keep_down reads that as no.
    if (!web)
        slots.keep_down = make_parameter_keep_down(L"", L"");
    slots.overtravel = make_parameter_overtravel(L"generic_probe_overtravel_generic_image",
                                                 L"generic_probe_overtravel_text", 0.0);
    // List order is not id order: width, id 18, comes before the measuring height, id 9. Find a
    // parameter by its id, not by its place.
    parameters = {slots.x, slots.y, measuring_axis, slots.width, slots.measuring_height, slots.safety_distance};
    if (slots.keep_down)
        parameters.push_back(slots.keep_down);
    parameters.push_back(slots.overtravel);
    parameters.push_back(slots.clearance_height);
    // The two modes fill separate sets of handles. Inspection gets the tolerance band and tool
    // offset and leaves the datum handles null; the other mode does the reverse. The output method
    // relies on this split before it dereferences them.
    if (inspection) {
        add_inspection_parameters(*this, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
    } else {
        slots.work_offset = make_work_offset(cnc_definition());
        parameters.push_back(slots.work_offset);
        datum_setpoint = make_parameter_datum_setpoint(datum_setpoint_image, datum_setpoint_text);
        parameters.push_back(datum_setpoint);
        position_tolerance = make_parameter_position_tolerance(tolerance_image, position_tolerance_text);
        parameters.push_back(position_tolerance);
        width_tolerance = make_parameter_width_tolerance(tolerance_image, tolerance_text);
        parameters.push_back(width_tolerance);
    }
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_width::create_instance() const
{
    // Carries over only the category and the web or slot choice; the new cycle has no parameters
    // until build_parameters runs on it.
    return std::make_shared<measure_width>(category, strategy().first != measure_type::ridge_id);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_width::copy_instance() const { return std::make_shared<makino::cycles::measure_width>(*this); }

void makino::cycles::measure_width::on_tool_list_tool_selected(int)
{
    makino_detail::follow_tool_list_tool(*this, slots.tool_offset);
}

void makino::cycles::measure_width::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, slots.tool_offset);
}

void makino::cycles::measure_width::on_parameters_updated()
{
    ridge_follows_parameters(*this, slots.x, slots.y, slots.width, slots.measuring_height);
}

void makino::cycles::measure_width::on_parameter_input(int id, const std::wstring&)
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    // These are catalogue ids. Only the edited value goes to the ridge; an id without a case, such
    // as the measuring axis with 6, leaves it alone.
    switch (id) {
    case 0: ridge->set_center_x(slots.x->value); break;
    case 1: ridge->set_center_y(slots.y->value); break;
    case 9: ridge->center.set_mid_z(slots.measuring_height->value); break;
    case 18: ridge->set_width(slots.width->value); break;
    default: break;
    }
}

void makino::cycles::measure_width::on_geometry_updated(bool new_pick)
{
    // Without a new pick the measuring axis keeps the value it has, while position, heights and
    // width are still refreshed from the ridge.
    parameters_follow_ridge(*this, slots.x, slots.y, slots.measuring_height, slots.clearance_height, slots.width,
                            measuring_axis, new_pick);
}

bool makino::cycles::measure_width::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const bool web = outside();
    // Unlike the clearance test above, this does not end the method; the path is still requested
    // for such a width.
    cycle::note_size_not_above_zero(slots.width);
    // The angle turns the path to the measuring axis: 2 gives 90 degrees and any other value 0.
    // The probe radius is added to the clearance, so 50 with a radius of 3 is passed as 53.
    return path.measure_ridge({real(slots.x), real(slots.y), real(slots.measuring_height)},
                              integer(measuring_axis) == 2 ? 90.0 : 0.0, real(slots.width), 0.0,
                              web_approach(*this, web, slots), real(slots.clearance_height) + probe_radius(*this),
                              web_keep_down(web, slots), web, true);
}

bool makino::cycles::measure_width::on_prepare_output()
{
    const post_frame frame = output_frame();
    // Read before turn_axis gets the parameter, so the refusal text and the setpoint both go by
    // the axis as entered. A refused frame returns before either turn.
    const int axis = integer(measuring_axis);
    if (!prepare_web(*this, slots, frame, axis == 1 ? L"its width along X" : L"its width along Y"))
        return false;
    cycle::turn_along_axis(frame, axis, datum_setpoint);
    cycle::turn_axis(frame, measuring_axis);
    return true;
}

bool makino::cycles::measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = integer(measuring_axis);
    // The along_x choices below treat whatever is not X as Y, so other values have to stop here,
    // before the first line is written.
    if (axis != 1 && axis != 2)
        return false;
    const bool web = outside();
    const bool along_x = axis == 1;
    const double w = real(slots.width);
    write_web_call(*this, writer, slots, web,
                   {{along_x ? L"U" : L"V", probed_size(*this, web, slots, w), format_real,
                     along_x ? written_role::size_x : written_role::size_y}});
    // This one variable feeds the tool offset, the branch and the width results, so they all judge
    // the same measurement.
    const std::wstring measured = along_x ? variable_122() : variable_123();
    write_tool_offset_updates(writer, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset,
                              {{along_x ? 0 : 1, measured, w}});
    // The order of the test matters: in inspection both handles are null, and the missing work
    // offset stops the read of datum_setpoint. Only the measured axis gets a setpoint; the other
    // is passed as an empty variant.
    if (slots.work_offset && datum_setpoint->enabled)
        write_work_offset_update(writer, slots.work_offset->value, along_x ? datum_setpoint->value : utility::variant(),
                                 along_x ? utility::variant() : datum_setpoint->value, {});
    if (!is_inspection(*this)) {
        // An enabled tolerance of 0 writes no check. Position uses index 0 or 1 and width 3 or 4,
        // the first of each pair for X.
        if (position_tolerance->enabled && position_tolerance->value > utility::variant(0.0))
            write_tolerance_check(writer, along_x ? 0 : 1, (along_x ? slots.x : slots.y)->value,
                                  position_tolerance->value);
        if (width_tolerance->enabled && width_tolerance->value > utility::variant(0.0))
            write_tolerance_check(writer, along_x ? 3 : 4, slots.width->value, width_tolerance->value);
    }
    if (branch_applies(*this, slots.upper_tolerance, slots.lower_tolerance)) {
        // The band is set around the nominal width, not the size sent to the macro. A width of 20
        // with tolerances of -0.02 and 0.03 gives bounds of 19.98 and 20.03.
        const std::wstring lower = format(writer, w + real(slots.lower_tolerance), format_real);
        const std::wstring upper = format(writer, w + real(slots.upper_tolerance), format_real);
        const auto condition = [&](const wchar_t* op, const std::wstring& bound) {
            return L"[" + measured + L" " + op + L" " + bound + L"]";
        };
        // The pair is ordered by meaning. A web under its lower bound and a slot over its upper
        // bound have both lost too much material, so that condition comes first; the second is the
        // case with stock left.
        write_tolerance_branch(*this, writer,
                               web ? std::pair{condition(L"LT", lower), condition(L"GT", upper)}
                                   : std::pair{condition(L"GT", upper), condition(L"LT", lower)});
    }
    // The ids are those listed in measurement_results. Measured values exist only as variables on
    // the control, so a deviation is built as text from a variable and the formatted nominal.
    makino_detail::write_result_lines(*this, writer, [&](int id) -> std::wstring {
        const std::wstring nominal =
            writer.format_value((along_x ? slots.x : slots.y)->value, format_coordinate);
        const std::wstring width = writer.format_value(slots.width->value, format_real);
        switch (id) {
        case 0: return nominal;
        case 1: return along_x ? variable_120() : variable_121();
        case 2: return deviation(along_x ? variable_120() : variable_121(), nominal);
        case 3: return along_x ? variable_124() : variable_125();
        case 18: return width;
        case 19: return measured;
        case 20: return deviation(measured, width);
        case 27: return along_x ? variable_128() : variable_130();
        case 28: return along_x ? variable_129() : variable_131();
        default: return unsupported_variable;
        }
    });
    return true;
}

}  // namespace probing::cnc_definition
