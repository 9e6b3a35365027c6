/*
 * Measures a diameter from three touches at freely chosen angles, in a bore or on a boss. The
 * constructor records which of the two it is in strategy_, and create_instance reads it back from
 * there. build_parameters creates the slots and the three angles, and the geometry and input
 * handlers keep them in step with a picked circle. on_prepare_output then turns them into the
 * output frame, so it has to run before on_output_after_coordinates writes their values. Work
 * common to the diameter cycles goes through the circle helpers, which receive the cycle and its
 * slots.
 */
#include "probing/cnc_definition/makino/measure_circle_segment.h"

#include "probing/geometry/circle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/parameter_rotation.h"
#include "probing/rework_tool_parameter.h"


namespace probing::cnc_definition {

using namespace makino_detail;

// Identity and strategy are both chosen from the same flag and must stay paired, because
// create_instance later rebuilds the flag from the strategy alone.
makino::cycles::measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"circle_segment_outside", L"Diameter Outside 3-Points", 2004,
                                      L"generic_boss_3_points_display_image", L"generic_boss_3_points_display_text"}
                           : identity{L"circle_segment_inside", L"Diameter Inside 3-Points", 2002,
                                      L"generic_bore_3_points_display_image", L"generic_bore_3_points_display_text"});
    strategy_ = outside ? measure_type_entry{measure_type::circle_od, L"circle_od"}
                        : measure_type_entry{measure_type::circle_id, L"circle_id"};
}

bool makino::cycles::measure_circle_segment::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool inspection = is_inspection(*this);
    const bool outside = is_outside_circle(*this);
    const std::wstring side = outside ? L"generic_boss_3_points_" : L"generic_bore_3_points_";
    set_sections(*this, inspection, inspection);
    add_circle_results(*this);
    // Drops the parameters of an earlier build. Some slots are filled in one mode and not in
    // another, so a leftover pointer would pass for a parameter of the current mode.
    slots = {};
    slots.x = make_parameter_x_axis(side + L"x1_image", L"generic_center_x1_text");
    slots.y = make_parameter_y_axis(side + L"y1_image", L"generic_center_y1_text");
    slots.diameter = make_parameter_diameter(side + L"diameter_image", L"generic_diameter_text");
    angle_1st = make_parameter_angle_1st(side + L"a1_image", L"generic_angle_1st_text");
    angle_2nd = make_parameter_angle_2nd(side + L"b1_image", L"generic_angle_2nd_text");
    angle_3rd = make_parameter_angle_3rd(side + L"c1_image", L"generic_angle_3rd_text");
    make_height_parameters(slots.measuring_height, slots.safety_distance, slots.clearance_height);
    // A boss leaves the keep-down pointer null, which is why the list below tests it before adding
    // it.
    if (!outside)
        slots.keep_down = make_parameter_keep_down(L"", L"");
    parameters = {slots.x,     slots.y,     slots.diameter, angle_1st, angle_2nd,
                  angle_3rd,   slots.measuring_height,       slots.safety_distance};
    if (slots.keep_down)
        parameters.push_back(slots.keep_down);
    parameters.push_back(slots.clearance_height);
    if (inspection)
        add_inspection_parameters(*this, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset);
    else
        add_circle_datum_parameters(*this, slots);
    return true;
}

// Yields a fresh cycle of the same kind, whereas copy_instance goes through the copy constructor
// and so starts from this cycle's state.
std::shared_ptr<probe_cycle> makino::cycles::measure_circle_segment::create_instance() const
{
    return std::make_shared<measure_circle_segment>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_circle_segment::copy_instance() const { return std::make_shared<makino::cycles::measure_circle_segment>(*this); }

void makino::cycles::measure_circle_segment::on_tool_list_tool_selected(int)
{
    makino_detail::follow_tool_list_tool(*this, slots.tool_offset);
}

void makino::cycles::measure_circle_segment::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, slots.tool_offset);
}

void makino::cycles::measure_circle_segment::on_parameters_updated()
{
    parameters_to_circle(*this, slots);
}

void makino::cycles::measure_circle_segment::on_parameter_input(int id, const std::wstring&)
{
    circle_input(*this, slots, id);
}

void makino::cycles::measure_circle_segment::on_geometry_updated(bool new_pick)
{
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    circle_to_parameters(*this, slots);
    // Centre and diameter have been refreshed by now. Returning here keeps angles the user has
    // typed when the circle merely changes.
    if (!new_pick)
        return;
    const double start = circle->start_angle();
    const double sweep = circle->sweep_angle();
    const bool full = circle->is_full_circle();
    // An open arc is touched at its start, middle and end: start 30 and sweep 90 give 30, 75 and
    // 120. On a full circle the end would fall on the start again, so thirds are used: start 0 and
    // sweep 360 give 0, 120 and 240.
    const double steps[] = {0.0, full ? sweep / 3.0 : sweep / 2.0, full ? 2.0 * sweep / 3.0 : sweep};
    const parameter_ptr angles[] = {angle_1st, angle_2nd, angle_3rd};
    for (int i = 0; i < 3; ++i)
        set(angles[i], normalize_angle(start + steps[i]));
}

bool makino::cycles::measure_circle_segment::on_generate_toolpath(toolpath& path)
{
    // This note does not stop the preview; the check that can refuse the cycle is in
    // on_prepare_output.
    cycle::note_touches_meeting(angle_1st, angle_2nd, angle_3rd);
    return circle_touches(*this, slots, path, {real(angle_1st), real(angle_2nd), real(angle_3rd)});
}

bool makino::cycles::measure_circle_segment::on_prepare_output()
{
    // Tested before anything is turned, so a refused output leaves centre and angles as they were.
    if (!cycle::touches_three_points(*this, angle_1st, angle_2nd, angle_3rd))
        return false;
    // The angles are turned by the very frame that prepare_circle returns. The macro gets centre
    // and angles in one call, so turning one without the other would move the touches to different
    // places on the circle.
    const post_frame frame = prepare_circle(*this, slots);
    for (const parameter_ptr& angle : {angle_1st, angle_2nd, angle_3rd})
        cycle::turn_angle(frame, angle);
    return true;
}

bool makino::cycles::measure_circle_segment::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const bool keep_down = circle_keep_down(*this, slots);
    const double d = real(slots.diameter);
    const heights z = written_heights(*this, real(slots.measuring_height), real(slots.clearance_height));
    write_probe_on(writer);
    write_rapid_move(writer, slots.x->value, slots.y->value, z.clearance);
    if (keep_down)
        write_feed_move(writer, {}, {}, z.measuring, operation_tool.feedrate_transitioning);
    std::vector<macro_word> words = {L"G65", L"P9703",
                                       L"I" + format(writer, is_outside_circle(*this) ? -d : d, format_real)};
    if (is_datum(*this))
        words.push_back(L"J1.");
    // K is the way from clearance down to measuring height: measuring at -10 with clearance at 20
    // gives -30. With keep-down the feed move above has already covered it, so the word is left
    // out.
    if (!keep_down)
        words.push_back(L"K" + format(writer, z.measuring - z.clearance, format_real));
    words.emplace_back(L"U", angle_1st->value, format_angle, written_role::angle);
    words.emplace_back(L"V", angle_2nd->value, format_angle, written_role::angle);
    words.emplace_back(L"W", angle_3rd->value, format_angle, written_role::angle);
    words.emplace_back(L"X", slots.x->value, format_coordinate);
    words.emplace_back(L"Y", slots.y->value, format_coordinate);
    words.emplace_back(L"Z", z.measuring, format_coordinate);
    // The probe radius is added so that the gap counts from the ball's surface and not from its
    // centre: a distance of 5 with a radius of 3 gives 8.
    words.push_back(L"S" + format(writer, real(slots.safety_distance) + probe_radius(*this), format_real));
    write_words(writer, words);
    // Written with or without keep-down, so the probe is back at clearance height before it is
    // switched off.
    write_rapid_move(writer, {}, {}, z.clearance);
    write_probe_off(writer);
    write_circle_updates(writer, slots);
    write_circle_branch_and_results(*this, writer, slots);
    return true;
}

}  // namespace probing::cnc_definition
