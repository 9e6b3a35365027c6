/*
 * Measures a web or a slot across one axis, from parameter set to NC blocks, with a ridge as the
 * linked geometry. build_parameters creates the slots, width, measuring axis and setpoint that the
 * other methods share, and must come first. The measuring axis steers the path angle, the wording
 * of a refusal and the call that is written. on_prepare_output turns axis and setpoint with the
 * frame, so it has to run before on_output_after_coordinates, which takes them as they then stand.
 */
#include "probing/cnc_definition/okuma/measure_width.h"

#include "probing/cnc_definition/makino/web_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/ridge.h"
#include "probing/lathe/results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"

namespace probing::cnc_definition {

using namespace okuma_detail;

okuma::cycles::measure_width::measure_width(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"width_outside", L"Width Outside", 2025, L"generic_web_display_image",
                                      L"generic_web_display_text"}
                           : identity{L"width_inside", L"Width Inside", 2024, L"generic_pocket_display_image",
                                      L"generic_pocket_display_text"});
    // outside() and create_instance() recover the side from this entry; no separate flag exists
    // that could disagree with it.
    strategy_ = outside ? measure_type_entry{measure_type::ridge_od, L"ridge_od"}
                        : measure_type_entry{measure_type::ridge_id, L"ridge_id"};
}

bool okuma::cycles::measure_width::outside() const
{
    return strategy().first == measure_type::ridge_od;
}

bool okuma::cycles::measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool web = outside();
    set_sections(*this, web ? L"Width Outside" : L"Width Inside");
    measurement_results = {lathe::make_result_coordinate_actual(), make_result_width_actual()};
    // Slots and setpoint are reset because the setpoint is made again only for a datum cycle; an
    // inspection build must leave it null.
    slots = {};
    setpoint = nullptr;
    make_center(slots, web ? L"generic_web" : L"generic_pocket");
    width = make_parameter_width(web ? L"generic_web_width_image" : L"generic_pocket_width_image",
                                 L"generic_width_text");
    // Starts at 1, the catalogue default, which the methods below treat as X; 2 is Y.
    measuring_axis = make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image",
                                                 L"generic_measuring_axis_xy_text");
    build_feature_parameters(*this, slots, {width, measuring_axis});
    if (!is_inspection(*this)) {
        setpoint = make_parameter_meas_axis_setpoint(L"generic_datum_setpoint_generic_image",
                                                     L"generic_datum_setpoint_text");
        parameters.push_back(setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_width::create_instance() const
{
    // Category and side are all that is handed over. The parameters of the new cycle come from its
    // own build_parameters, while copy_instance goes through the copy constructor instead.
    return std::make_shared<measure_width>(category, strategy().first != measure_type::ridge_id);
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_width::copy_instance() const { return std::make_shared<okuma::cycles::measure_width>(*this); }

void okuma::cycles::measure_width::on_parameters_updated()
{
    // Null when the cycle's geometry is not a ridge; the parameters then stand alone and nothing
    // is updated.
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    ridge->set_center_x(slots.x->value);
    ridge->set_center_y(slots.y->value);
    ridge->set_width(width->value);
    // The measuring height goes to the middle Z of the ridge's centre, the same target as id 11
    // below.
    ridge->center.set_mid_z(slots.measuring_height->value);
}

void okuma::cycles::measure_width::on_parameter_input(int id, const std::wstring&)
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    // Must agree with on_parameters_updated, which sets the same four values without going through
    // this switch. The measuring axis, id 8, falls to the default and leaves the ridge as it is.
    switch (id) {
    case 0: ridge->set_center_x(slots.x->value); break;
    case 1: ridge->set_center_y(slots.y->value); break;
    case 11: ridge->center.set_mid_z(slots.measuring_height->value); break;
    case 17: ridge->set_width(width->value); break;
    default: break;
    }
}

void okuma::cycles::measure_width::on_geometry_updated(bool new_pick)
{
    // The measuring axis is handed over together with new_pick, since a fresh pick may choose it
    // anew.
    makino_detail::parameters_follow_ridge(*this, slots.x, slots.y, slots.measuring_height, slots.clearance_height,
                                           width, measuring_axis, new_pick);
}

bool okuma::cycles::measure_width::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const bool web = outside();
    const double r = probe_radius(*this);
    cycle::note_size_not_above_zero(width);
    // The angle follows the measuring axis: 2 gives 90 degrees, anything else 0. The height passed
    // for clearance lies one probe radius above the parameter, so 20 with radius 2 becomes 22.
    return path.measure_ridge({real(slots.x), real(slots.y), real(slots.measuring_height)},
                              integer(measuring_axis) == 2 ? 90.0 : 0.0, real(width), 0.0,
                              toolpath_safety(*this, slots, web, 1.5 * r), real(slots.clearance_height) + r, !web,
                              web, true);
}

bool okuma::cycles::measure_width::on_prepare_output()
{
    // Read once, before anything is turned: the refusal names the axis as entered, and the
    // setpoint is turned along that same axis even though the measuring axis itself is turned
    // afterwards.
    const int axis = integer(measuring_axis);
    // A refusal leaves before the turns, so axis and setpoint are not touched by them.
    if (!prepare_refusing_skew(*this, slots, axis == 1 ? L"its width along X" : L"its width along Y"))
        return false;
    const post_frame frame = output_frame();
    cycle::turn_along_axis(frame, axis, setpoint);
    cycle::turn_axis(frame, measuring_axis);
    return true;
}

bool okuma::cycles::measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Read again here rather than kept from the preparation, to get the axis after the frame's
    // turn.
    const int axis = integer(measuring_axis);
    const value depth = write_approach(*this, writer, slots, outside());
    write_width_call(writer, axis, real(width), depth, approach_distance(*this, slots),
                     cycle::active_value(slots.overtravel), cycle::active_value(slots.center_error),
                     cycle::active_value(slots.distance_error), cycle::active_value(slots.ignore_excessive_error),
                     cycle::active_value(slots.work_offset), cycle::active_value(setpoint));
    write_retract(writer, slots);
    // With an empty filter the flag has no effect and all results are considered in one go; there
    // is just one call whose variables they read.
    write_result_assignments(writer, measurement_results, axis == 1 ? 1 : 2, {}, false);
    return true;
}

}  // namespace probing::cnc_definition
