/*
 * Keeps three views of an angled rectangular spigot or pocket in step: the editable parameters,
 * the picked rectangle and the cycle call in the output. build_parameters creates the handles that
 * the later steps read. Parameter edits then flow into the rectangle through on_parameter_input,
 * and a pick flows back through on_geometry_updated. The toolpath and the output take the two
 * sizes from the handles, not from the rectangle, so a size has to reach its handle to have an
 * effect there.
 */
#include "probing/cnc_definition/siemens/cycles/measure_rectangle.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/feature_output.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_rectangle_local {

// The spigot entry comes first and the pocket entry second. The constructor and outside() both use
// this one table, so the side that was set can be recognised again later.
constexpr siemens_detail::cycle_identity identity{
    977,
    L"rectangle_at_angle",
    {L"Rectangular spigot", 2016, L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text",
     measure_type::rectangle_od_at_angle},
    {L"Rectangular pocket", 2015, L"generic_pocket_rectangle_display_image", L"generic_pocket_rectangle_display_text",
     measure_type::rectangle_id_at_angle}};

// Keys are result ids and must match those in measurement_results: 23, 24 and 25 are the nominal,
// actual and deviation of the height. An actual value sits 4 places after its nominal and a
// deviation 16 places after, so the height uses _OVR[1], _OVR[5] and _OVR[17].
const result_expressions result_texts = {
    {3, L"_OVR[2]"},   {6, L"_OVR[3]"},   {20, L"_OVR[0]"},  {23, L"_OVR[1]"},  {4, L"_OVR[6]"},  {7, L"_OVR[7]"},
    {21, L"_OVR[4]"},  {24, L"_OVR[5]"},  {5, L"_OVR[18]"},  {8, L"_OVR[19]"},  {22, L"_OVR[16]"}, {25, L"_OVR[17]"},
    {41, L"_OVI[0]"}, {43, L"_OVI[2]"}, {44, L"_OVI[3]"}, {45, L"_OVS_TNAME"}};

// 180 divided by pi: a turn of pi/2 radians becomes 90 degrees.
constexpr double degrees_per_radian = 57.29577951308232;

}  // namespace measure_rectangle_local

siemens::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    apply_identity(*this, measure_rectangle_local::identity, category, outside);
}

bool siemens::cycles::measure_rectangle::outside() const { return is_outside(*this, measure_rectangle_local::identity); }

bool siemens::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&,
                                                           int)
{
    // Assigning the whole list means that a second build replaces the results instead of adding
    // duplicates.
    measurement_results = {
        cycle::make_result_center_x_setpoint(),
        cycle::make_result_center_y_setpoint(),
        make_result_width_setpoint(),
        make_measurement_result(23, L"height_setpoint", L"Nominal: Height", true),
        cycle::make_result_center_x_actual(),
        cycle::make_result_center_y_actual(),
        make_result_width_actual(),
        make_measurement_result(24, L"height_actual", L"Actual: Height", true),
        cycle::make_result_center_x_deviation(),
        cycle::make_result_center_y_deviation(),
        make_result_width_deviation(),
        make_measurement_result(25, L"height_deviation", L"Deviation: Height", true),
        make_result_d_or_wo_number(),
        make_result_measuring_cycle_number(),
        make_result_measuring_version(),
        make_result_tool_name(),
    };
    const std::wstring feature = outside() ? L"web" : L"pocket";
    x_axis_center = make_parameter_x_axis_center(L"generic_" + feature + L"_x1_image", L"generic_point_x1_text");
    y_axis_center = make_parameter_y_axis_center(L"generic_" + feature + L"_y1_image", L"generic_point_y1_text");
    const std::wstring width_image = L"generic_" + feature + L"_width_image";
    const std::wstring height_image = L"generic_" + feature + L"_height_image";
    // The spigot and pocket widths are different parameters held in one handle, so later code
    // reads size without asking which side is measured. The same goes for length.
    size = outside() ? make_parameter_rib_width(width_image, L"generic_width_text")
                     : make_parameter_pocket_width(width_image, L"generic_width_text");
    length = outside() ? make_parameter_rib_height(height_image, L"generic_height_text")
                       : make_parameter_pocket_height(height_image, L"generic_height_text");
    // The handles must exist by now, because they are passed on in list order. The false stands
    // where the ridge cycle passes its detection flag.
    build_feature_parameters(*this, *this, definition, {x_axis_center, y_axis_center, size, length}, outside(), false,
                             L"generic_" + feature + L"_angle_angle_image");
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_rectangle::create_instance() const
{
    return std::make_shared<measure_rectangle>(category, outside());
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_rectangle::copy_instance() const { return std::make_shared<siemens::cycles::measure_rectangle>(*this); }

void siemens::cycles::measure_rectangle::on_tool_list_tool_selected(int) { follow_tool_list(*this, *this); }

void siemens::cycles::measure_rectangle::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, correction_tool);
}

void siemens::cycles::measure_rectangle::on_parameters_updated()
{
    // Replays the stored values into the rectangle as if each had just been entered. Ids 21 and 22
    // are enough for the sizes, since 23 and 24 share their branches. Id 45 is left out because it
    // would clear the tool picked from the list.
    for (const int id : {2, 3, 21, 22, 30, 57})
        on_parameter_input(id, L"");
}

void siemens::cycles::measure_rectangle::on_parameter_input(int id, const std::wstring&)
{
    // Handled before the geometry lookup, so it also works when no rectangle has been picked.
    if (id == 45) {
        clear_tool_list_tool(*this);
        return;
    }
    const auto rectangle = geometry::as_rectangle_at_angle(geometry());
    if (!rectangle)
        return;
    switch (id) {
    case 2:
        if (x_axis_center)
            rectangle->center.set_x(x_axis_center->value);
        break;
    case 3:
        if (y_axis_center)
            rectangle->center.set_y(y_axis_center->value);
        break;
    case 21:
    case 23:
        // The actual width stays as it is and the difference goes into the relative part: with an
        // actual width of 50, entering 52 stores 2. Height and angle work the same way.
        if (size)
            rectangle->width_relative = real(size) - rectangle->width_actual;
        break;
    case 22:
    case 24:
        if (length)
            rectangle->height_relative = real(length) - rectangle->height_actual;
        break;
    case 30:
        if (meas_height)
            rectangle->center.set_z(meas_height->value);
        break;
    case 57:
        if (start_angle)
            rectangle->angle_relative = real(start_angle) - rectangle->angle_actual;
        break;
    default: break;
    }
}

void siemens::cycles::measure_rectangle::on_geometry_updated(bool changed_by_user)
{
    const auto rectangle = geometry::as_rectangle_at_angle(geometry());
    if (!rectangle)
        return;
    set(x_axis_center, rectangle->center.x());
    set(y_axis_center, rectangle->center.y());
    take_heights(*this, rectangle->center_z());
    set(size, rectangle->width());
    set(length, rectangle->height());
    // An update that does not come from the user stops here, which leaves the starting angle as it
    // was.
    if (!changed_by_user)
        return;
    const double turn = rectangle->plane_rotation() * measure_rectangle_local::degrees_per_radian;
    const double angle = rectangle->plane.has_axis_aligned_z()
                             ? rectangle->angle_actual + rectangle->angle_relative
                             : turn;
    // Makes actual plus relative equal the chosen angle: with an actual angle of 10 and a turn of
    // 40, the relative part becomes 30. The starting angle is then reduced by fmod, which keeps
    // the sign, so 120 gives 30 and -100 gives -10.
    rectangle->angle_relative = angle - rectangle->angle_actual;
    set(start_angle, std::fmod(rectangle->angle_actual + rectangle->angle_relative, 90.0));
}

bool siemens::cycles::measure_rectangle::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(*this))
        return false;
    // The results of these two checks are not used here, so the path is still requested when a
    // size is zero or negative.
    cycle::note_size_not_above_zero(size);
    cycle::note_size_not_above_zero(length);
    return path.measure_rectangle_at_angle(feature_centre(*this), {0, 2, 1, 3}, real(size), real(length), 0.0,
                                           real(start_angle), safety_distance(*this, *this, outside()),
                                           real(clearance_height) + probe_radius(*this),
                                           stays_down(*this, outside()), outside());
}

bool siemens::cycles::measure_rectangle::on_prepare_output()
{
    prepare_feature_output(*this, *this);
    return true;
}

bool siemens::cycles::measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    feature_call call;
    // Variants 5 and 6 are the rectangle's; the ridge cycle uses 3 and 4 with the same cycle
    // number.
    call.measuring_variant = outside() ? 6 : 5;
    call.outside = outside();
    call.set_value_first = size ? size->value : utility::variant();
    call.set_value_second = length ? length->value : utility::variant();
    // The zone sizes copy the set values, so those have to be filled first. A missing handle
    // leaves both as an empty variant.
    call.zone_abscissa_size = call.set_value_first;
    call.zone_ordinate_size = call.set_value_second;
    call.zone_outward = outside();
    call.both_lengths = true;
    write_feature_output(*this, *this, writer, call, measure_rectangle_local::result_texts);
    return true;
}

}  // namespace probing::cnc_definition
