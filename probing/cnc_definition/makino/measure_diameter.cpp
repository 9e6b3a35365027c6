/*
 * Measures a bore or boss diameter with four touches in two opposite pairs. The directions are
 * fixed, so the cycle has no angle parameters and a geometry update needs no distinction between a
 * new pick and a change. build_parameters decides by mode which tolerances and offsets exist, and
 * the later methods rely on the null pointers it leaves behind or test the mode again.
 * on_prepare_output turns the values into the output frame before on_output_after_coordinates
 * writes the macro call, the updates, the tolerance checks and the results.
 */
#include "probing/cnc_definition/makino/measure_diameter.h"

#include "probing/output/probe_nci_writer.h"
#include "probing/parameter_rotation.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace makino_detail;

// The strategy set here is what create_instance uses to tell a boss from a bore, so it has to
// agree with the identity chosen above it.
makino::cycles::measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"diameter_outside", L"Diameter Outside 4-Points", 2005,
                                      L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text"}
                           : identity{L"diameter_inside", L"Diameter Inside 4-Points", 2003,
                                      L"generic_bore_4_points_display_image", L"generic_bore_4_points_display_text"});
    strategy_ = outside ? measure_type_entry{measure_type::circle_od, L"circle_od"}
                        : measure_type_entry{measure_type::circle_id, L"circle_id"};
}

bool makino::cycles::measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool inspection = is_inspection(*this);
    const bool outside = is_outside_circle(*this);
    set_sections(*this, inspection, inspection);
    add_circle_results(*this);
    slots = {};
    // The three tolerances are created outside an inspection and stay null within one. Clearing
    // them matters when the same cycle is rebuilt in the other mode.
    overtravel = position_x_tolerance = position_y_tolerance = width_tolerance = nullptr;
    slots.x = make_parameter_x_axis(outside ? L"generic_boss_4_points_x1_image" : L"generic_bore_4_points_x1_image",
                                    L"generic_center_x1_text");
    slots.y = make_parameter_y_axis(outside ? L"generic_boss_4_points_y1_image" : L"generic_bore_4_points_x1_image",
                                    L"generic_center_y1_text");
    slots.diameter = make_parameter_diameter(outside ? L"generic_boss_4_points_diameter_image"
                                                     : L"generic_bore_4_points_diameter_image",
                                             L"generic_diameter_text");
    make_height_parameters(slots.measuring_height, slots.safety_distance, slots.clearance_height);
    // A boss has no keep-down parameter; its slot stays null and is skipped when the list is put
    // together.
    if (!outside)
        slots.keep_down = make_parameter_keep_down(L"generic_safety_distance_generic_image",
                                                   L"generic_safety_distance_text");
    // Created for both kinds and both modes, so the output can read its enabled flag without a
    // null test.
    overtravel = make_parameter_overtravel(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text",
                                           0.0);
    parameters = {slots.x, slots.y, slots.diameter, slots.measuring_height, slots.safety_distance};
    if (slots.keep_down)
        parameters.push_back(slots.keep_down);
    parameters.push_back(overtravel);
    parameters.push_back(slots.clearance_height);
    if (inspection) {
        add_inspection_parameters(*this, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
    } else {
        // Datum parameters come first and the three tolerances are appended behind them.
        add_circle_datum_parameters(*this, slots);
        position_x_tolerance = make_parameter_position_x_tolerance(tolerance_image, position_tolerance_text);
        parameters.push_back(position_x_tolerance);
        position_y_tolerance = make_parameter_position_y_tolerance(tolerance_image, position_tolerance_text);
        parameters.push_back(position_y_tolerance);
        width_tolerance = make_parameter_width_tolerance(tolerance_image, tolerance_text);
        parameters.push_back(width_tolerance);
    }
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_diameter::create_instance() const
{
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_diameter::copy_instance() const { return std::make_shared<makino::cycles::measure_diameter>(*this); }

void makino::cycles::measure_diameter::on_tool_list_tool_selected(int)
{
    makino_detail::follow_tool_list_tool(*this, slots.tool_offset);
}

void makino::cycles::measure_diameter::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, slots.tool_offset);
}

void makino::cycles::measure_diameter::on_parameters_updated()
{
    parameters_to_circle(*this, slots);
}

void makino::cycles::measure_diameter::on_parameter_input(int id, const std::wstring&)
{
    circle_input(*this, slots, id);
}

// The flag is ignored because centre, diameter and heights follow the circle on every update, and
// there are no touch angles to preserve.
void makino::cycles::measure_diameter::on_geometry_updated(bool)
{
    circle_to_parameters(*this, slots);
}

bool makino::cycles::measure_diameter::on_generate_toolpath(toolpath& path)
{
    // Each touch is followed by the one opposite: 0 and 180 degrees, then 90 and -90.
    return circle_touches(*this, slots, path, {0.0, 180.0, 90.0, -90.0});
}

bool makino::cycles::measure_diameter::on_prepare_output()
{
    const post_frame frame = prepare_circle(*this, slots);
    // The macro call carries no angle word, so a rotation cannot be passed on to the touches as
    // the three-point cycle does with its angles.
    warn_plane_alignment(frame);
    // Uses the frame that turned the centre, so the X and Y tolerances keep belonging to the
    // directions they were entered for. In an inspection both pointers are null.
    cycle::turn_sizes(frame, position_x_tolerance, position_y_tolerance);
    return true;
}

bool makino::cycles::measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const bool outside = is_outside_circle(*this);
    const bool keep_down = circle_keep_down(*this, slots);
    const double r = probe_radius(*this);
    const double d = real(slots.diameter);
    const double s = real(slots.safety_distance);
    const heights z = written_heights(*this, real(slots.measuring_height), real(slots.clearance_height));
    write_probe_on(writer);
    write_rapid_move(writer, slots.x->value, slots.y->value, z.clearance);
    if (keep_down)
        write_feed_move(writer, {}, {}, z.measuring, operation_tool.feedrate_transitioning);
    std::vector<macro_word> words = {L"G65", outside ? L"P9713" : L"P9712",
                                       L"I" + format(writer, outside ? d + 2 * (s + r) : d - 2 * (s + r), format_real)};
    if (is_datum(*this))
        words.push_back(L"J1.");
    // The depth is relative to clearance height, for example 5 - 25 = -20. After a keep-down feed
    // move the probe is already at measuring height and the word is omitted.
    if (!keep_down)
        words.push_back(L"K" + format(writer, z.measuring - z.clearance, format_real));
    words.push_back(L"Q1.");
    // An overtravel that is switched off writes no S word at all, which is different from writing
    // its default of 0.
    if (overtravel->enabled)
        words.push_back(L"S" + format(writer, real(overtravel), format_real));
    write_words(writer, words);
    write_rapid_move(writer, {}, {}, z.clearance);
    write_probe_off(writer);
    write_circle_updates(writer, slots);
    // This guard protects the dereferences below, since the tolerances are null in an inspection.
    if (!is_inspection(*this)) {
        // Each row ties a tolerance to its check kind and nominal value. The diameter uses kind 5,
        // while the rectangle cycle uses 3 and 4 for its two sizes, so the numbers must not be
        // swapped between cycles.
        const std::tuple<const parameter_ptr&, int, const parameter_ptr&> checks[] = {
            {position_x_tolerance, 0, slots.x}, {position_y_tolerance, 1, slots.y}, {width_tolerance, 5, slots.diameter}};
        // A tolerance has to be enabled and above zero; one of exactly 0 writes no check.
        for (const auto& [tolerance, kind, nominal] : checks)
            if (tolerance->enabled && tolerance->value > utility::variant(0.0))
                write_tolerance_check(writer, kind, nominal->value, tolerance->value);
    }
    write_circle_branch_and_results(*this, writer, slots);
    return true;
}

}  // namespace probing::cnc_definition
