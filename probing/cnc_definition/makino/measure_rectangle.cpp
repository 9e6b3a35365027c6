/*
 * Measures the centre, width and height of a rectangular pocket or boss with one touch on each
 * side. The cycle shares its slots and much of its flow with the web helpers and adds the second
 * size, which it calls height; this is a length in the plane and not the Z level, which is the
 * measuring height. Parameters and the rectangle geometry are kept equal in both directions by the
 * handlers. For output, on_prepare_output turns positions, sizes and tolerances into one frame,
 * and on_output_after_coordinates then writes the macro call followed by everything that uses its
 * measured variables.
 */
#include "probing/cnc_definition/makino/measure_rectangle.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/rectangle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace makino_detail;

// The strategy records the kind for good: outside() and create_instance both read it, so it must
// match the identity picked from the same flag.
makino::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"rectangle_outside", L"Rectangle Outside", 2014,
                                      L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text"}
                           : identity{L"rectangle_inside", L"Rectangle Inside", 2013,
                                      L"generic_pocket_rectangle_display_image",
                                      L"generic_pocket_rectangle_display_text"});
    strategy_ = outside ? measure_type_entry{measure_type::rectangle_od, L"rectangle_od"}
                        : measure_type_entry{measure_type::rectangle_id, L"rectangle_id"};
}

bool makino::cycles::measure_rectangle::outside() const
{
    return strategy().first == measure_type::rectangle_od;
}

bool makino::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool inspection = is_inspection(*this);
    const bool boss = outside();
    set_web_sections(*this);
    // The ids of these results are the ones answered by the switch at the end of
    // on_output_after_coordinates. The second size brings its own ids 21, 22 and 23; a result
    // added here needs a case there, or it is written as unsupported.
    measurement_results = {
        make_result_center_x_setpoint(),
        make_result_center_y_setpoint(),
        make_result_width_setpoint(),
        make_measurement_result(21, L"height_setpoint", L"Nominal: Height", true),
        make_result_center_x_actual(),
        make_result_center_y_actual(),
        make_result_width_actual(),
        make_measurement_result(22, L"height_actual", L"Actual: Height", true),
        make_result_center_x_deviation(),
        make_result_center_y_deviation(),
        heidenhain::make_result_width_deviation(),
        make_measurement_result(23, L"height_deviation", L"Deviation: Height", true),
        make_result_center_x_machine(),
        make_result_center_y_machine(),
        make_result_dir_x_plus(),
        make_result_dir_x_minus(),
        make_result_dir_y_plus(),
        make_result_dir_y_minus(),
    };
    // Clears what an earlier build created. The early return for an inspection leaves the datum
    // and tolerance pointers null, and the output code depends on that.
    slots = {};
    height = datum_setpoint_x = datum_setpoint_y = position_x_tolerance = position_y_tolerance = width_tolerance =
        height_tolerance = nullptr;
    slots.x = make_parameter_x_axis(boss ? L"generic_web_x1_image" : L"generic_pocket_x1_image", L"generic_center_x1_text");
    slots.y = make_parameter_y_axis(boss ? L"generic_web_y1_image" : L"generic_pocket_y1_image", L"generic_center_y1_text");
    slots.width = make_parameter_width(boss ? L"generic_web_width_image" : L"generic_pocket_width_image",
                                       L"generic_width_text");
    height = make_parameter_height(boss ? L"generic_web_height_image" : L"generic_pocket_height_image",
                                   L"generic_height_text");
    make_height_parameters(slots.measuring_height, slots.safety_distance, slots.clearance_height);
    // Created for a pocket alone; a boss keeps the null pointer, so the list below has to test it.
    if (!boss)
        slots.keep_down = make_parameter_keep_down(L"", L"");
    slots.overtravel = make_parameter_overtravel(L"generic_probe_overtravel_generic_image",
                                                 L"generic_probe_overtravel_text", 0.0);
    parameters = {slots.x, slots.y, slots.width, height, slots.measuring_height, slots.safety_distance};
    if (slots.keep_down)
        parameters.push_back(slots.keep_down);
    parameters.push_back(slots.overtravel);
    parameters.push_back(slots.clearance_height);
    // An inspection takes tolerances and a tool offset and is finished here. The work offset,
    // datum setpoints and position and size tolerances belong to the other mode.
    if (inspection) {
        add_inspection_parameters(*this, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
        return true;
    }
    slots.work_offset = make_work_offset(cnc_definition());
    datum_setpoint_x = make_parameter_datum_setpoint_x(datum_setpoint_x_image, angle_setpoint_x_text);
    datum_setpoint_y = make_parameter_datum_setpoint_y(datum_setpoint_y_image, angle_setpoint_y_text);
    position_x_tolerance = make_parameter_position_x_tolerance(tolerance_image, position_tolerance_text);
    position_y_tolerance = make_parameter_position_y_tolerance(tolerance_image, position_tolerance_text);
    width_tolerance = make_parameter_width_tolerance(tolerance_image, tolerance_text);
    height_tolerance = make_parameter_height_tolerance(tolerance_image, tolerance_text);
    for (const parameter_ptr& p : {slots.work_offset, datum_setpoint_x, datum_setpoint_y, position_x_tolerance,
                                   position_y_tolerance, width_tolerance, height_tolerance})
        parameters.push_back(p);
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_rectangle::create_instance() const
{
    // Tests against the inside strategy, so a pocket passes false and a boss true. Values are not
    // taken over.
    return std::make_shared<measure_rectangle>(category, strategy().first != measure_type::rectangle_id);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_rectangle::copy_instance() const { return std::make_shared<makino::cycles::measure_rectangle>(*this); }

void makino::cycles::measure_rectangle::on_tool_list_tool_selected(int)
{
    makino_detail::follow_tool_list_tool(*this, slots.tool_offset);
}

void makino::cycles::measure_rectangle::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, slots.tool_offset);
}

// Pushes the whole parameter set into the geometry, while on_parameter_input moves just the value
// that was edited. A parameter added to one of them normally belongs in the other and in
// on_geometry_updated too.
void makino::cycles::measure_rectangle::on_parameters_updated()
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    rectangle->center.set_x(slots.x->value);
    rectangle->center.set_y(slots.y->value);
    rectangle->set_width(slots.width->value);
    rectangle->set_height(height->value);
    rectangle->center.set_z(slots.measuring_height->value);
}

void makino::cycles::measure_rectangle::on_parameter_input(int id, const std::wstring&)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    // Ids without a counterpart in the rectangle, such as safety distance or overtravel, fall
    // through to the default and leave the geometry alone.
    switch (id) {
    case 0: rectangle->center.set_x(slots.x->value); break;
    case 1: rectangle->center.set_y(slots.y->value); break;
    case 9: rectangle->center.set_z(slots.measuring_height->value); break;
    case 18: rectangle->set_width(slots.width->value); break;
    case 19: rectangle->set_height(height->value); break;
    default: break;
    }
}

void makino::cycles::measure_rectangle::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    set(slots.x, rectangle->center.x());
    set(slots.y, rectangle->center.y());
    // The clearance height is passed along with the measuring height, so the two are handled
    // together when the rectangle's Z changes.
    move_heights(slots.measuring_height, slots.clearance_height, rectangle->center.z());
    set(slots.width, rectangle->width());
    set(height, rectangle->height());
}

bool makino::cycles::measure_rectangle::on_generate_toolpath(toolpath& path)
{
    // No path is drawn unless the clearance height passes this test against the measuring height.
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const bool boss = outside();
    // These two notes do not stop the path; their outcome is not looked at.
    cycle::note_size_not_above_zero(slots.width);
    cycle::note_size_not_above_zero(height);
    // The path runs at clearance height plus the probe radius: 20 with a radius of 3 gives 23. The
    // last argument tells whether the sides are approached from outside or from within.
    return path.measure_rectangle({real(slots.x), real(slots.y), real(slots.measuring_height)}, {0, 2, 1, 3},
                                  real(slots.width), real(height), web_approach(*this, boss, slots),
                                  real(slots.clearance_height) + probe_radius(*this), web_keep_down(boss, slots), boss);
}

bool makino::cycles::measure_rectangle::on_prepare_output()
{
    const post_frame frame = output_frame();
    // A failure ends the preparation before the setpoints, sizes and tolerances below are turned.
    if (!prepare_web(*this, slots, frame, L"its sides"))
        return false;
    cycle::place(frame, datum_setpoint_x, datum_setpoint_y);
    // The three pairs go through the same frame in the same order, X before Y. Leaving one out
    // would match a tolerance with the wrong side once the frame is rotated. In an inspection the
    // tolerance pointers are null.
    cycle::turn_sizes(frame, slots.width, height);
    cycle::turn_sizes(frame, position_x_tolerance, position_y_tolerance);
    cycle::turn_sizes(frame, width_tolerance, height_tolerance);
    return true;
}

bool makino::cycles::measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const bool boss = outside();
    const double w = real(slots.width);
    const double h = real(height);
    // U and V carry the probed sizes derived from width and height, not the nominal values
    // themselves. Their roles tell them apart as the sizes in X and Y.
    write_web_call(*this, writer, slots, boss,
                   {{L"U", probed_size(*this, boss, slots, w), format_real, written_role::size_x},
                    {L"V", probed_size(*this, boss, slots, h), format_real, written_role::size_y}});
    // Width is compared with variable 122 and height with 123. The nominal values were read after
    // the rotation, so they already fit the posted directions.
    write_tool_offset_updates(writer, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset,
                              {{0, variable_122(), w}, {1, variable_123(), h}});
    // The work offset is tested first: in an inspection it is null, and so are the setpoints that
    // would be read next.
    if (slots.work_offset && (datum_setpoint_x->enabled || datum_setpoint_y->enabled))
        write_work_offset_update(writer, slots.work_offset->value, datum_setpoint_x->value, datum_setpoint_y->value,
                                 {});
    // The tolerances exist outside an inspection alone, so the mode has to be tested before the
    // rows are used.
    if (!is_inspection(*this)) {
        // The kind numbers select what is checked: 0 and 1 for the centre, 3 for width and 4 for
        // height. Each must stay beside its own nominal value.
        const std::tuple<const parameter_ptr&, int, const parameter_ptr&> checks[] = {
            {position_x_tolerance, 0, slots.x},
            {position_y_tolerance, 1, slots.y},
            {width_tolerance, 3, slots.width},
            {height_tolerance, 4, height}};
        // A disabled tolerance or one of 0 writes nothing. With a width tolerance of 0.1 and the
        // other three at 0, a single check of kind 3 is written.
        for (const auto& [tolerance, kind, nominal] : checks)
            if (tolerance->enabled && tolerance->value > utility::variant(0.0))
                write_tolerance_check(writer, kind, nominal->value, tolerance->value);
    }
    // joined_conditions takes the lower tolerance before the upper one, the reverse of
    // branch_applies and the offset update. Mixing up the order would compile and exchange the
    // limits.
    if (branch_applies(*this, slots.upper_tolerance, slots.lower_tolerance))
        write_tolerance_branch(*this, writer,
                               joined_conditions(writer, boss, w, h, real(slots.lower_tolerance),
                                                 real(slots.upper_tolerance)));
    // Called with a result id and returns the text for its line: a formatted nominal, a macro
    // variable or a deviation built from both. For the width these are ids 18, 19 and 20, which
    // give the nominal, variable 122 and their deviation.
    makino_detail::write_result_lines(*this, writer, [&](int id) -> std::wstring {
        const std::wstring x = writer.format_value(slots.x->value, format_coordinate);
        const std::wstring y = writer.format_value(slots.y->value, format_coordinate);
        const std::wstring width = writer.format_value(slots.width->value, format_real);
        const std::wstring size = writer.format_value(height->value, format_real);
        switch (id) {
        case 4: return x;
        case 5: return variable_120();
        case 6: return deviation(variable_120(), x);
        case 7: return variable_124();
        case 8: return y;
        case 9: return variable_121();
        case 10: return deviation(variable_121(), y);
        case 11: return variable_125();
        case 18: return width;
        case 19: return variable_122();
        case 20: return deviation(variable_122(), width);
        case 21: return size;
        case 22: return variable_123();
        case 23: return deviation(variable_123(), size);
        case 29: return variable_128();
        case 30: return variable_129();
        case 31: return variable_130();
        case 32: return variable_131();
        default: return unsupported_variable;
        }
    });
    return true;
}

}  // namespace probing::cnc_definition
