/*
 * Measures a surface at three points along one axis and writes the G631 block, then a G7 block
 * that turns the plane by the measured angles. build_parameters makes the handles that the other
 * methods read, so it has to run before them. The toolpath and the output both take their points
 * from point_rows() but treat them differently: the toolpath passes the surface points with a
 * distance, while the block gets start points already moved by the safety distance.
 */
#include "probing/cnc_definition/millplus/measure_3_surface_points.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/geometry/surface_3_points.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

// Sets the identity only; the parameter handles stay unset until build_parameters runs.
millplus::cycles::measure_3_surface_points::measure_3_surface_points(const CycleCategory& category)
{
    millplus_detail::apply_identity(*this, category,
                                    {L"3_surface_points", L"G631 Obliqueness Measurement", L"IDB_TCH_MILLPLUS_G631",
                                     6261, {measure_type::select_3_points, L"select_3_points"}});
}

// The controller, extension and number passed in are not used, so the parameters are the same for
// each version.
bool millplus::cycles::measure_3_surface_points::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // The same in every category: no tool list, no validation.
    uses_plane = true;
    output_after_coordinates = true;
    // Given as the first argument of every factory call below; the second argument is the help
    // key.
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    z_axis_1st = make_parameter_z_axis_1st(none, L"millplus_generic_starting_point_z");
    x_axis_2nd = make_parameter_x_axis_2nd(none, L"millplus_generic_point_2_x");
    y_axis_2nd = make_parameter_y_axis_2nd(none, L"millplus_generic_point_2_y");
    z_axis_2nd = make_parameter_z_axis_2nd(none, L"millplus_generic_point_2_z");
    x_axis_3rd = make_parameter_x_axis_3rd(none, L"millplus_generic_point_3_x");
    y_axis_3rd = make_parameter_y_axis_3rd(none, L"millplus_generic_point_3_y");
    z_axis_3rd = make_parameter_z_axis_3rd(none, L"millplus_generic_point_3_z");
    // Axis 1, 2 or 3 stands for X, Y or Z; the direction beside it supplies the sign.
    meas_axis_3d = make_parameter_meas_axis_3d(none, L"millplus_generic_measuring_direction_3d");
    meas_direction = make_parameter_meas_direction(none, L"millplus_generic_measuring_direction");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    retract_to_clearance = make_parameter_retract_to_clearance(none, L"millplus_generic_retract");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    // The three measured values hold numbers of E parameters: they go out as O1= to O3= and come
    // back as E words in the G7 block.
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_631_measured_position_o1");
    measured_value_2 = make_parameter_measured_value_2(none, L"millplus_631_measured_position_o2");
    measured_value_3 = make_parameter_measured_value_3(none, L"millplus_631_measured_position_o3");
    // The list and the handles refer to the same parameters, so a value changed through the list
    // is seen by the methods here. A new parameter has to be added in both places.
    parameters = {x_axis_1st,       y_axis_1st,       z_axis_1st,      x_axis_2nd,       y_axis_2nd,
                  z_axis_2nd,       x_axis_3rd,       y_axis_3rd,      z_axis_3rd,       meas_axis_3d,
                  meas_direction,   safety_distance,  clearance_height, retract_to_clearance, measuring_feed,
                  probe_overtravel, measured_value_1, measured_value_2, measured_value_3};
    return true;
}

// Takes over the category only, not the values.
std::shared_ptr<probe_cycle> millplus::cycles::measure_3_surface_points::create_instance() const
{
    return std::make_shared<measure_3_surface_points>(category);
}

// Goes through the copy constructor, so unlike create_instance it starts from the present state of
// this cycle.
std::shared_ptr<probe_cycle> millplus::cycles::measure_3_surface_points::copy_instance() const { return std::make_shared<millplus::cycles::measure_3_surface_points>(*this); }

// The order of the rows is the measuring order and matches picked_points, which the support
// functions pair with it by index.
std::vector<millplus_detail::point_parameters> millplus::cycles::measure_3_surface_points::point_rows() const
{
    return {{x_axis_1st, y_axis_1st, z_axis_1st},
            {x_axis_2nd, y_axis_2nd, z_axis_2nd},
            {x_axis_3rd, y_axis_3rd, z_axis_3rd}};
}

// The pointers lead into the geometry the cycle holds, so they must not be kept after it is
// replaced. With other geometry the list is empty, and the paired loops of the support functions
// then do nothing.
std::vector<geometry::point*> millplus::cycles::measure_3_surface_points::picked_points() const
{
    const auto surface = geometry::as_surface_3_points(geometry_);
    if (!surface)
        return {};
    return {&surface->point_1, &surface->point_2, &surface->point_3};
}

// Refuses the path when the clearance height is not above all three points or when a single touch
// fails.
bool millplus::cycles::measure_3_surface_points::on_generate_toolpath(toolpath& path)
{
    const auto points = point_rows();
    if (!millplus_detail::clears_all(clearance_height, points))
        return false;
    // A direction of 1 measures towards plus, any other value towards minus.
    const utility::vector_3d direction =
        millplus_detail::axis_direction(meas_axis_3d->value.to_int(), meas_direction->value.to_int() == 1 ? 1 : -1);
    // The tool radius is added for the path only: a safety distance of 5 with an effective radius
    // of 3 gives 8, while the G631 block works with 5.
    const double distance = safety_distance->value.to_double() + operation_tool.effective_radius();
    const double clearance = clearance_height->value.to_double();
    // Between the touches the probe rises only when it retracts to the clearance height.
    const bool rise = retract_to_clearance->value.to_int() == 1;
    // The first approach always comes from the clearance height and the last retract always
    // returns to it. Without the retract option the arrays are {true, false, false} and {false,
    // false, true}, so the probe stays low between the points.
    const bool approach[] = {true, rise, rise};
    const bool retract[] = {rise, rise, true};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A new copy for each point, so that nothing done to it in one touch carries over to the
        // next.
        utility::vector_3d touch = direction;
        if (!path.measure_point_with_options(millplus_detail::position_of(points[i]), touch, distance, clearance,
                                             approach[i], retract[i]))
            return false;
    }
    return true;
}

bool millplus::cycles::measure_3_surface_points::on_prepare_output()
{
    // Has to come before the block is written, because on_output_after_coordinates reads the
    // parameter values directly.
    shift_pattern(clearance_height);
    return true;
}

// Writes the G631 block from the start points, then the G7 block. The order matters, since G7
// reads the E parameters that G631 fills.
bool millplus::cycles::measure_3_surface_points::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double s = safety_distance->value.to_double(), c = clearance_height->value.to_double();
    // One offset serves all three points, as they share axis and direction.
    const utility::vector_3d offset =
        millplus_detail::start_offset(meas_axis_3d->value.to_int(), meas_direction->value.to_int(), s);
    const auto points = point_rows();
    const utility::vector_3d p1 = millplus_detail::position_of(points[0]) + offset,
                             p2 = millplus_detail::position_of(points[1]) + offset,
                             p3 = millplus_detail::position_of(points[2]) + offset;
    // Axis and direction go out as one signed number: axis 2 with direction -1 gives I1=-2.
    std::vector<millplus_detail::nc_word> words = {
        {L"I1=", meas_axis_3d->value.to_int() * meas_direction->value.to_int(), 1}};
    millplus_detail::append_point_words(words, {p1, p2, p3});
    // L2= is taken from the z of the first surface point, not from its start point: a clearance of
    // 50 over z = 10 gives 40. C1= adds the safety distance because the start points lie that far
    // from the surface points.
    words.insert(words.end(), {{L"O1=", measured_value_1->value.to_double(), 2},
                               {L"O2=", measured_value_2->value.to_double(), 2},
                               {L"O3=", measured_value_3->value.to_double(), 2},
                               {L"C1=", probe_overtravel->value.to_double() + s, 2},
                               {L"L2=", c - z_axis_1st->value.to_double(), 2},
                               {L"I3=", retract_to_clearance->value.to_int() == 1 ? 1 : 0, 1},
                               {L"F2=", measuring_feed->value, 0}});
    // The probe is first placed over the first start point at clearance height. The closing rise
    // is forced to carry G0, since the G631 word comes between the two positioning blocks.
    millplus_detail::write_cycle_output(writer, p1.x(), p1.y(), c, L"G631", words, true);
    // The plane of the measured spatial angles.
    write_line(writer, {L"G7", L"A5=E" + measured_value_1->value.to_wstring(),
                        L"B5=E" + measured_value_2->value.to_wstring(), L"C5=E" + measured_value_3->value.to_wstring(),
                        L"L1=1"});
    return true;
}

}  // namespace probing::cnc_definition
