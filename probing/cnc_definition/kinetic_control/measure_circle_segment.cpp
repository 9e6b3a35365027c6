/*
 * Measures a boss, a bore or an arc by touching it at three chosen angles and writes the matching
 * controller call. The constructor stores the inside or outside choice as the strategy, and
 * parameter building, toolpath and output read it back through outside(). build_parameters has to
 * run before the rest, which dereferences the angles and slots it fills. Picked geometry and
 * parameters are carried over in both directions while editing; for output, on_prepare_output
 * first turns the values into the output frame, and on_output_after_coordinates then writes them
 * as they stand.
 */
#include "probing/cnc_definition/kinetic_control/measure_circle_segment.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

namespace probing::cnc_definition {

using namespace kinetic_control;

KineticControl::cycles::measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"circle_segment_outside", L"Diameter Outside 3-Points", 2004,
                                      L"IDB_TCH_O9823_outside_display_image",
                                      L"Cycle Diameter Outside 3-Points (O9823)"}
                           : identity{L"circle_segment_inside", L"Diameter Inside 3-Points", 2002,
                                      L"IDB_TCH_O9823_inside_display_image", L"Cycle Diameter Inside 3-Points (O9823)"});
    strategy_ = outside ? measure_type_entry{measure_type::circle_od, L"circle_od"}
                        : measure_type_entry{measure_type::circle_id, L"circle_id"};
}

std::wstring KineticControl::cycles::measure_circle_segment::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_circle_segment::outside() const
{
    return strategy().first == measure_type::circle_od;
}

bool KineticControl::cycles::measure_circle_segment::build_parameters(const cnc_definition_ptr& definition,
                                                                      const extension_ptr&, int)
{
    begin_circle_parameters(*this, slots, L"O9823", outside());
    // The side goes into both keys, and the three angles share one picture and one help text: an
    // outside cycle uses "IDB_TCH_O9823_outside_angles" and "O9823-outside-angles".
    const std::wstring side = outside() ? L"outside" : L"inside";
    const std::wstring image = L"IDB_TCH_O9823_" + side + L"_angles";
    const std::wstring text = L"O9823-" + side + L"-angles";
    angle_1st = make_parameter_angle_1st(image, text);
    angle_2nd = make_parameter_angle_2nd(image, text);
    angle_3rd = make_parameter_angle_3rd(image, text);
    // The angles are added between the two shared steps, so they stand ahead of whatever
    // append_circle_parameters adds to the list.
    for (const auto& angle : {angle_1st, angle_2nd, angle_3rd})
        parameters.push_back(angle);
    append_circle_parameters(*this, slots, definition, outside());
    return true;
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_circle_segment::create_instance() const
{
    // Only category and side are handed on, so the new cycle needs its own build_parameters call
    // before its parameters can be used.
    return std::make_shared<measure_circle_segment>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_circle_segment::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_circle_segment>(*this); }

void KineticControl::cycles::measure_circle_segment::on_parameters_updated()
{
    parameters_to_circle(*this, slots);
}

void KineticControl::cycles::measure_circle_segment::on_parameter_input(int id, const std::wstring&)
{
    parameter_to_circle(*this, slots, id);
}

void KineticControl::cycles::measure_circle_segment::on_geometry_updated(bool new_pick)
{
    circle_to_parameters(*this, slots);
    const auto circle = geometry::as_circle(geometry());
    // The centre and size values follow every update, but the angles change only on a new pick, so
    // angles typed in by the user survive later edits of the same circle.
    if (!circle || !new_pick)
        return;
    const double start = circle->start_angle();
    const double sweep = circle->sweep_angle();
    // A full circle is split in three because its end falls on its start: from 0 over 360 the
    // touches are 0, 120 and 240, the last stored as -120. An open arc uses both ends and the
    // middle: from 30 over 90 they are 30, 75 and 120.
    const double step = circle->is_full_circle() ? sweep / 3.0 : sweep / 2.0;
    set(angle_1st, normalize_angle(start));
    set(angle_2nd, normalize_angle(start + step));
    set(angle_3rd, normalize_angle(start + 2.0 * step));
}

bool KineticControl::cycles::measure_circle_segment::on_generate_toolpath(toolpath& path)
{
    // Touches that meet are only noted here and the path is still built; the refusal comes in
    // on_prepare_output.
    cycle::note_touches_meeting(angle_1st, angle_2nd, angle_3rd);
    return circle_toolpath(*this, slots, outside(), path, {real(angle_1st), real(angle_2nd), real(angle_3rd)});
}

bool KineticControl::cycles::measure_circle_segment::on_prepare_output()
{
    // Checked before anything is turned, so a refused cycle keeps its parameter values unchanged.
    if (!cycle::touches_three_points(*this, angle_1st, angle_2nd, angle_3rd))
        return false;
    const post_frame frame = output_frame();
    cycle::move_point(frame, slots.x_axis, slots.y_axis, {slots.meas_height, slots.clearance_height});
    // The centre and the angles are turned with the same frame. Turning only the centre would
    // leave the touches pointing in the old directions on the moved circle.
    for (const auto& angle : {angle_1st, angle_2nd, angle_3rd})
        cycle::turn_angle(frame, angle);
    return true;
}

bool KineticControl::cycles::measure_circle_segment::on_output_after_coordinates(probe_nci_writer& writer,
                                                                                  bool probe_on, bool probe_off)
{
    // The distance passed on is the safety distance plus the probe radius, so 10 with a radius of
    // 3 gives 13. The callback supplies the three angle words that this call needs beyond the
    // shared circle words.
    write_circle_output(*this, slots, outside(), writer, probe_on, probe_off, L"probing-xy-circular-partial",
                        real(slots.safety_distance) + operation_tool.effective_radius(), [&] {
                            write_angle_argument(writer, angle_1st->value);
                            write_second_angle_argument(writer, angle_2nd->value);
                            write_third_angle_argument(writer, angle_3rd->value);
                        });
    return true;
}

bool KineticControl::cycles::measure_circle_segment::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(slots.x_axis, slots.y_axis, slots.meas_height, position);
}

}  // namespace probing::cnc_definition
