/*
 * Builds the parameters, geometry link, probe path and NC blocks for a rectangle measured from
 * either side, with the strategy telling outside from inside. build_parameters creates the slots,
 * sizes and setpoint that the other methods read, so it has to run before them. Edits travel from
 * the parameters to the rectangle by parameter id, and on_geometry_updated carries the rectangle's
 * values back. At output on_prepare_output may refuse the frame first; on_output_after_coordinates
 * then writes one width call for each pair of sides, in machine axes.
 */
#include "probing/cnc_definition/okuma/measure_rectangle.h"

#include "probing/cycle/height_checks.h"
#include "probing/geometry/rectangle.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace okuma_detail;

okuma::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"rectangle_outside", L"Rectangle Outside", 2014,
                                      L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text"}
                           : identity{L"rectangle_inside", L"Rectangle Inside", 2013,
                                      L"generic_pocket_rectangle_display_image",
                                      L"generic_pocket_rectangle_display_text"});
    // The side is kept only here: outside() and create_instance() both read it back from the
    // strategy.
    strategy_ = outside ? measure_type_entry{measure_type::rectangle_od, L"rectangle_od"}
                        : measure_type_entry{measure_type::rectangle_id, L"rectangle_id"};
}

bool okuma::cycles::measure_rectangle::outside() const
{
    return strategy().first == measure_type::rectangle_od;
}

bool okuma::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool block = outside();
    set_sections(*this, block ? L"Rectangle Outside" : L"Rectangle Inside");
    // Ids 10, 13, 22 and 25. The output step assigns 10 and 22 after the first call and whatever
    // is left after the second, so a result added here lands in the second group unless that
    // filter changes too.
    measurement_results = {make_result_center_x_actual(), make_result_center_y_actual(), make_result_width_actual(),
                           make_measurement_result(25, L"height_actual", L"Actual: Height", true)};
    // Cleared first so that a rebuild as an inspection cycle does not keep the setpoint of an
    // earlier datum build.
    slots = {};
    setpoint = nullptr;
    // Prefix of the image names: an outside cycle gets "generic_web" + "_width_image", that is
    // "generic_web_width_image".
    const std::wstring stem = block ? L"generic_web" : L"generic_pocket";
    make_center(slots, stem);
    width = make_parameter_width(stem + L"_width_image", L"generic_width_text");
    height = make_parameter_height(stem + L"_height_image", L"generic_height_text");
    build_feature_parameters(*this, slots, {width, height});
    if (!is_inspection(*this)) {
        setpoint = make_parameter_meas_axis_setpoint(L"generic_datum_setpoint_generic_image",
                                                     L"generic_datum_setpoint_text");
        parameters.push_back(setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_rectangle::create_instance() const
{
    // Passes on just the category and the side; the constructor creates no width, height or
    // setpoint, so the new cycle needs its own build_parameters.
    return std::make_shared<measure_rectangle>(category, strategy().first != measure_type::rectangle_id);
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_rectangle::copy_instance() const { return std::make_shared<okuma::cycles::measure_rectangle>(*this); }

void okuma::cycles::measure_rectangle::on_parameters_updated()
{
    // Replays each id that has a counterpart in the rectangle, so the mapping stands in one place,
    // the switch of on_parameter_input. The key is ignored there and can be empty.
    for (const int id : {0, 1, 17, 18, 11})
        on_parameter_input(id, {});
}

void okuma::cycles::measure_rectangle::on_parameter_input(int id, const std::wstring&)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    // The ids are those of the parameter catalogue. Ids without a counterpart in the rectangle,
    // such as 13 for the clearance height, change nothing.
    switch (id) {
    case 0: rectangle->center.set_x(slots.x->value); break;
    case 1: rectangle->center.set_y(slots.y->value); break;
    case 11: rectangle->center.set_z(slots.measuring_height->value); break;
    case 17: rectangle->set_width(width->value); break;
    case 18: rectangle->set_height(height->value); break;
    default: break;
    }
}

void okuma::cycles::measure_rectangle::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    set(slots.x, rectangle->center.x());
    set(slots.y, rectangle->center.y());
    move_heights(slots.measuring_height, slots.clearance_height, rectangle->center.z());
    set(width, rectangle->width());
    set(height, rectangle->height());
}

bool okuma::cycles::measure_rectangle::on_generate_toolpath(toolpath& path)
{
    // Without a clearance height that passes this check no path is made.
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const bool block = outside();
    const double r = probe_radius(*this);
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    // The retract height is raised by the probe radius: clearance 50 with radius 3 gives 53, and
    // the safety helper gets 1.5 * 3 = 4.5.
    return path.measure_rectangle({real(slots.x), real(slots.y), real(slots.measuring_height)}, {0, 2, 1, 3},
                                  real(width), real(height), toolpath_safety(*this, slots, block, 1.5 * r),
                                  real(slots.clearance_height) + r, !block, block);
}

bool okuma::cycles::measure_rectangle::on_prepare_output()
{
    // The setpoint is not turned here, as the width cycle does, because one setpoint serves two
    // sides that may need different signs; the output step turns it for each call.
    return prepare_refusing_skew(*this, slots, L"its sides");
}

bool okuma::cycles::measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Each side along the machine axis the frame takes it to, the setpoint with that axis' sense.
    const post_frame frame = output_frame();
    const axis_and_direction along_width = frame.nearest_axis({1, 1});
    const axis_and_direction along_height = frame.nearest_axis({2, 1});
    const int first_axis = along_width.axis;
    const int second_axis = along_height.axis;
    const value depth = write_approach(*this, writer, slots, outside());
    const value approach = approach_distance(*this, slots);
    const auto call = [&](const axis_and_direction& side, const parameter_ptr& size) {
        // A side with direction -1 turns a setpoint of 5 into -5. Null is passed on unchanged,
        // before to_double is reached, and write_width_call then puts 0 in its place if a work
        // offset is given.
        const value measured = cycle::active_value(setpoint);
        write_width_call(writer, side.axis, real(size), depth, approach, cycle::active_value(slots.overtravel),
                         cycle::active_value(slots.center_error), cycle::active_value(slots.distance_error),
                         cycle::active_value(slots.ignore_excessive_error), cycle::active_value(slots.work_offset),
                         measured.is_null() || side.direction == 1 ? measured : value(-measured.to_double()));
    };
    call(along_width, width);
    // Has to stand before the second call: the width (22) and the height (25) are both read from
    // VS30.
    write_result_assignments(writer, measurement_results, first_axis, {10, 22}, true);
    call(along_height, height);
    write_retract(writer, slots);
    write_result_assignments(writer, measurement_results, second_axis, {10, 22}, false);
    return true;
}

}  // namespace probing::cnc_definition
