/*
 * Probes a rib or groove at an angle by measuring its width along one chosen direction. Edits go
 * from the handles into the picked ridge, and a pick goes back into the handles, including the
 * measuring axis. Generating the toolpath also records detection points on the ridge, and the
 * output step reads them from there. The path must therefore be generated before the output if the
 * call is to carry current points.
 */
#include "probing/cnc_definition/siemens/cycles/measure_ridge.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/feature_output.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/ridge.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_ridge_local {

// The number 977 is shared with the rectangle cycle, so it does not identify the feature by
// itself. The measure type separates rib from groove here, and the measuring variant does so in
// the output.
constexpr siemens_detail::cycle_identity identity{977,
                                                  L"width_angled",
                                                  {L"Rib", 2017, L"generic_web_angle_display_image",
                                                   L"generic_web_angle_display_text", measure_type::ridge_od_at_angle},
                                                  {L"Groove", 2006, L"generic_pocket_angle_display_image",
                                                   L"generic_pocket_angle_display_text",
                                                   measure_type::ridge_id_at_angle}};

// A ridge has no height result, so ids 23 to 25 are absent and the centre values move down one
// place compared with the rectangle: id 3 reads _OVR[1] here but _OVR[2] there. The steps of 4 to
// the actual value and 16 to the deviation are the same.
const result_expressions result_texts = {
    {3, L"_OVR[1]"},   {6, L"_OVR[2]"},   {20, L"_OVR[0]"}, {4, L"_OVR[5]"},  {7, L"_OVR[6]"},
    {21, L"_OVR[4]"},  {5, L"_OVR[17]"},  {8, L"_OVR[18]"}, {22, L"_OVR[16]"}, {41, L"_OVI[0]"},
    {43, L"_OVI[2]"}, {44, L"_OVI[3]"}, {45, L"_OVS_TNAME"}};

}  // namespace measure_ridge_local

siemens::cycles::measure_ridge::measure_ridge(const CycleCategory& category, bool outside)
{
    apply_identity(*this, measure_ridge_local::identity, category, outside);
}

bool siemens::cycles::measure_ridge::outside() const { return is_outside(*this, measure_ridge_local::identity); }

bool siemens::cycles::measure_ridge::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    measurement_results = {
        cycle::make_result_center_x_setpoint(),  cycle::make_result_center_y_setpoint(),
        make_result_width_setpoint(),            cycle::make_result_center_x_actual(),
        cycle::make_result_center_y_actual(),    make_result_width_actual(),
        cycle::make_result_center_x_deviation(), cycle::make_result_center_y_deviation(),
        make_result_width_deviation(),           make_result_d_or_wo_number(),
        make_result_measuring_cycle_number(),    make_result_measuring_version(),
        make_result_tool_name(),
    };
    // Goes into the image keys alone, for example generic_web_x1_image for a rib; the text keys
    // are the same for both sides.
    const std::wstring feature = outside() ? L"web" : L"pocket";
    x_axis_center = make_parameter_x_axis_center(L"generic_" + feature + L"_x1_image", L"generic_point_x1_text");
    y_axis_center = make_parameter_y_axis_center(L"generic_" + feature + L"_y1_image", L"generic_point_y1_text");
    const std::wstring width_image = L"generic_" + feature + L"_width_image";
    size = outside() ? make_parameter_rib_width(width_image, L"generic_width_text")
                     : make_parameter_groove_width(width_image, L"generic_width_text");
    meas_axis_2d =
        make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image", L"generic_measuring_axis_xy_text");
    // Unlike the rectangle, this cycle passes on whether its category is detection, which selects
    // a further parameter list.
    build_feature_parameters(*this, *this, definition, {x_axis_center, y_axis_center, size, meas_axis_2d}, outside(),
                             siemens_detail::is_detection(*this), L"generic_" + feature + L"_angle_angle_image");
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_ridge::create_instance() const
{
    // Starts from the constructor with the same category and side, so build_parameters still has
    // to create the handles of the new object.
    return std::make_shared<measure_ridge>(category, outside());
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_ridge::copy_instance() const { return std::make_shared<siemens::cycles::measure_ridge>(*this); }

void siemens::cycles::measure_ridge::on_tool_list_tool_selected(int) { follow_tool_list(*this, *this); }

void siemens::cycles::measure_ridge::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, correction_tool);
}

void siemens::cycles::measure_ridge::on_parameters_updated()
{
    // Pushes centre, width, height and angle into the ridge. The measuring axis has no id here
    // because on_parameter_input never writes it to the geometry; it travels from a pick to the
    // handle and not back.
    for (const int id : {2, 3, 20, 30, 57})
        on_parameter_input(id, L"");
}

void siemens::cycles::measure_ridge::on_parameter_input(int id, const std::wstring&)
{
    if (id == 45) {
        clear_tool_list_tool(*this);
        return;
    }
    const auto ridge = geometry::as_ridge(geometry());
    // Without a picked ridge the parameters keep their values and there is nothing to update.
    if (!ridge)
        return;
    switch (id) {
    case 2:
        if (x_axis_center)
            ridge->set_center_x(x_axis_center->value);
        break;
    case 3:
        if (y_axis_center)
            ridge->set_center_y(y_axis_center->value);
        break;
    case 20:
    case 21:
        if (size)
            ridge->set_width(size->value);
        break;
    case 30:
        if (meas_height)
            ridge->center.set_mid_z(meas_height->value);
        break;
    case 57:
        if (start_angle)
            ridge->set_angle(start_angle->value);
        break;
    default: break;
    }
}

void siemens::cycles::measure_ridge::on_geometry_updated(bool changed_by_user)
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    set(x_axis_center, ridge->center_x());
    set(y_axis_center, ridge->center_y());
    take_heights(*this, ridge->center_z());
    set(size, ridge->width());
    // Angle and measuring axis follow a fresh pick only, so other updates cannot overwrite what
    // the user chose. A ridge at 95 degrees offers a starting angle of 5. One that runs along Y
    // selects axis 1, any other axis 2, so that the probe moves across the ridge.
    if (!changed_by_user)
        return;
    set(start_angle, std::fmod(ridge->angle_relative + ridge->angle_actual, 90.0));
    set(meas_axis_2d, ridge->runs_along_y() ? 1 : 2);
}

bool siemens::cycles::measure_ridge::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(*this))
        return false;
    // Axis 2 adds a quarter turn: a starting angle of 10 gives a direction of 100, while axis 1
    // leaves it at 10.
    const double direction = real(start_angle) + (integer(meas_axis_2d) == 2 ? 90.0 : 0.0);
    toolpath::positions recorded;
    cycle::note_size_not_above_zero(size);
    const bool made = path.measure_ridge_with_points(
        feature_centre(*this), direction, real(size), 0.0, safety_distance(*this, *this, outside()),
        real(clearance_height) + probe_radius(*this), stays_down(*this, outside()), outside(), true,
        siemens_detail::is_detection(*this), recorded, false);
    // The points are stored whether or not the path was made, so a failed run also replaces those
    // of an earlier one. With no ridge picked they are dropped.
    if (const auto ridge = geometry::as_ridge(geometry()))
        ridge->set_detection_points(recorded);
    return made;
}

bool siemens::cycles::measure_ridge::on_prepare_output()
{
    prepare_feature_output(*this, *this);
    return true;
}

bool siemens::cycles::measure_ridge::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    feature_call call;
    call.measuring_variant = outside() ? 4 : 3;
    call.outside = outside();
    call.detection = siemens_detail::is_detection(*this);
    // One width serves as both set value and zone size. The second zone size is left unset, as a
    // ridge has no length parameter.
    call.set_value = size ? size->value : utility::variant();
    call.zone_abscissa_size = call.set_value;
    call.zone_outward = outside();
    call.measuring_axis = meas_axis_2d ? meas_axis_2d->value : utility::variant();
    // Reads back what on_generate_toolpath stored. Without a ridge the call keeps its default
    // points.
    if (const auto ridge = geometry::as_ridge(geometry()))
        call.detection_points = ridge->detection_points();
    write_feature_output(*this, *this, writer, call, measure_ridge_local::result_texts);
    return true;
}

}  // namespace probing::cnc_definition
