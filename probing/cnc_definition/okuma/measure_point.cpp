/*
 * Measures one coordinate of a surface by a single touch along X, Y or Z. The measuring axis
 * decides almost everything in the output: where the probe starts, how deep it goes and which
 * coordinate is expected. The cycle works with a plain point or with a surface point, which also
 * carries an axis and a direction, and translates between their numbering and its own. Before
 * output the axis is turned into the post's frame, which can refuse the cycle, and after that the
 * point and heights are moved.
 */
#include "probing/cnc_definition/okuma/measure_point.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/lathe/results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

namespace probing::cnc_definition {

using namespace okuma_detail;

okuma::cycles::measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text"});
}

bool okuma::cycles::measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int kind)
{
    // The kind is settled here and not in the constructor, so the strategy is valid only after the
    // parameters have been built.
    strategy_ = kind == 1 ? measure_type_entry{measure_type::surface_point, L"surface_point"}
                          : measure_type_entry{measure_type::point_one_axis, L"point_one_axis"};
    set_sections(*this, L"Point One Axis");
    measurement_results = {lathe::make_result_coordinate_actual()};
    x = make_parameter_x_axis(L"generic_point_x1_image", L"generic_point_x_text");
    y = make_parameter_y_axis(L"generic_point_y1_image", L"generic_point_y_text");
    measuring_axis = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                              L"generic_measuring_direction_text");
    // The slots are just a carrier for make_heights; all four parameters are taken over, the
    // overtravel included.
    feature_slots heights;
    make_heights(heights);
    measuring_height = heights.measuring_height;
    safety_distance = heights.safety_distance;
    clearance_height = heights.clearance_height;
    overtravel = heights.overtravel;
    parameters = {x, y, measuring_axis, direction, measuring_height, safety_distance, clearance_height, overtravel};
    // Clears what an earlier build may have left, since just one of the two pairs below is made
    // again. The output hands all four to the call, and an old one would go out with it.
    permissible_error = ignore_excessive_error = work_offset = setpoint = nullptr;
    // Inspection compares the touch with a tolerance, while the other categories set a work offset
    // to a setpoint, so a cycle holds one pair or the other.
    if (is_inspection(*this)) {
        permissible_error = make_parameter_permissible_error(L"generic_corrections_image",
                                                             L"generic_permissible_error_text");
        ignore_excessive_error = make_parameter_ignore_excessive_error(L"generic_corrections_image",
                                                                       L"generic_ignore_excessive_error_text");
        parameters.push_back(permissible_error);
        parameters.push_back(ignore_excessive_error);
    } else {
        work_offset = make_work_offset(*this);
        setpoint = make_parameter_meas_axis_setpoint(L"generic_datum_setpoint_generic_image",
                                                     L"generic_datum_setpoint_text");
        parameters.push_back(work_offset);
        parameters.push_back(setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_point::create_instance() const
{
    // The category is enough for a new cycle, because the strategy and the parameters come from
    // build_parameters.
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_point::copy_instance() const { return std::make_shared<okuma::cycles::measure_point>(*this); }

void okuma::cycles::measure_point::on_parameters_updated()
{
    const auto point = geometry::as_point(geometry());
    if (!point)
        return;
    point->set_x(x->value);
    point->set_y(y->value);
    point->set_z(measuring_height->value);
}

void okuma::cycles::measure_point::on_parameter_input(int id, const std::wstring&)
{
    // A plain point has no axis or direction, so ids 9 and 10 change nothing on it; a surface
    // point takes them in the second switch.
    if (const auto point = geometry::as_point(geometry())) {
        switch (id) {
        case 0: point->set_x(x->value); break;
        case 1: point->set_y(y->value); break;
        case 11: point->set_z(measuring_height->value); break;
        default: break;
        }
        return;
    }
    const auto surface = geometry::as_surface_point(geometry());
    if (!surface)
        return;
    switch (id) {
    case 0: surface->set_x(x->value); break;
    case 1: surface->set_y(y->value); break;
    case 9: surface->axis = measuring_axis->value.to_int(); break;
    // The parameter writes the negative direction as -1 and the surface point as 2, while 1 means
    // positive in both. on_geometry_updated translates the other way.
    case 10: surface->axis_direction = direction->value.to_int() == -1 ? 2 : direction->value.to_int(); break;
    case 11: surface->set_z(measuring_height->value); break;
    default: break;
    }
}

void okuma::cycles::measure_point::on_geometry_updated(bool)
{
    // The distance is taken before the measuring height is overwritten and is added again at the
    // end. With clearance 50 over height 10 it is 40, so a new point at Z -5 gets a clearance
    // height of 35. When no point matches, both heights keep their values.
    const value distance = clearance_height->value - measuring_height->value;
    const auto surface = app_type == 1 ? geometry::as_surface_point(geometry()) : nullptr;
    if (surface) {
        set(x, surface->x());
        set(y, surface->y());
        set(measuring_height, surface->z());
        set(measuring_axis, surface->axis == 1 || surface->axis == 2 ? surface->axis : 3);
        // A surface point with another direction value leaves the parameter as it was.
        if (surface->axis_direction == 1 || surface->axis_direction == 2)
            set(direction, surface->axis_direction == 1 ? 1 : -1);
    } else if (const auto point = geometry::as_point(geometry())) {
        set(x, point->x());
        set(y, point->y());
        set(measuring_height, point->z());
    }
    set(clearance_height, measuring_height->value + distance);
}

bool okuma::cycles::measure_point::on_generate_toolpath(toolpath& path)
{
    // Stops before any path is made when the clearance height does not lie far enough above the
    // measuring height.
    if (!clearance_above(measuring_height, clearance_height))
        return false;
    // Axis and direction become one vector, so the path needs no separate case for X, Y and Z.
    utility::vector_3d along = cycle::axis_direction_vector(integer(measuring_axis), integer(direction));
    const double r = probe_radius(*this);
    return path.measure_point({real(x), real(y), real(measuring_height)}, along, real(safety_distance) + r,
                              real(clearance_height) + r);
}

bool okuma::cycles::measure_point::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The setpoint is passed along with the axis and direction because it belongs to the measuring
    // axis. This comes before the move, so a refused cycle keeps its point and heights.
    if (!cycle::turn_measuring_axis(*this, frame, measuring_axis, direction, setpoint, L"its measuring axis %s"))
        return false;
    cycle::move_point(frame, x, y, {measuring_height, clearance_height});
    return true;
}

bool okuma::cycles::measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = integer(measuring_axis);
    const bool positive = integer(direction) == 1;
    const double r = probe_radius(*this);
    const bool along_z = axis == 3;
    // Sideways the probe radius is added to the safety distance, along Z it is not: 5 with a
    // radius of 3 gives an approach of 8 in X or Y and of 5 in Z.
    const double approach = along_z ? real(safety_distance) : real(safety_distance) + r;
    double start_x = real(x);
    double start_y = real(y);
    // The probe starts on the side it comes from: measuring X = 100 in the positive direction with
    // an approach of 8 starts at 92, in the negative direction at 108. Along Z it stays right
    // above the point.
    if (axis == 1)
        start_x += positive ? -approach : approach;
    else if (axis == 2)
        start_y += positive ? -approach : approach;
    // The nominal coordinate on the measuring axis; for Z that is the measuring height itself,
    // without the probe radius.
    const double expected = axis == 1 ? real(x) : axis == 2 ? real(y) : real(measuring_height);

    write_probe_on_block(writer);
    write_rapid_position(writer, start_x, start_y, clearance_height->value);
    // Along Z the probe stops above the surface by the safety distance: height 10 and distance 5
    // give 15. Sideways it goes below the measuring height by its radius, so a radius of 3 gives
    // 7.
    write_skip_move(writer, {}, {}, along_z ? real(safety_distance) + real(measuring_height) : real(measuring_height) - r,
                    operation_tool.feedrate_transitioning);
    // The same call serves inspection and datum: whichever pair build_parameters did not make is
    // still null here and adds no setting of its own.
    write_point_call(writer, axis, expected, approach, cycle::active_value(overtravel),
                     cycle::active_value(permissible_error), cycle::active_value(ignore_excessive_error),
                     cycle::active_value(work_offset), cycle::active_value(setpoint));
    write_rapid_position(writer, {}, {}, clearance_height->value);
    write_probe_off_block(writer);
    // The axis goes along because the one result is a coordinate whose axis is known only now,
    // after the frame has turned it.
    write_result_assignments(writer, measurement_results, axis, {}, false);
    return true;
}

}  // namespace probing::cnc_definition
