/*
 * Measures a full circle, either a hole or a circular spigot, with four touches. Most of the work
 * is delegated to helpers shared with the other feature cycles; this class supplies the circle's
 * centre and diameter, the touch angles and the details of the call. Picked geometry fills the
 * parameters and edited parameters are written back to the circle. The outside flag given at
 * construction selects the texts, images, touch side and measuring variant throughout.
 */
#include "probing/cnc_definition/siemens/cycles/measure_circle.h"

#include "probing/cnc_definition/siemens/cycles/circle_results.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/feature_output.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_circle_local {

// The first descriptor is the spigot, measured from outside, and the second the hole; the flag
// passed to apply_identity chooses between them.
constexpr siemens_detail::cycle_identity identity{977,
                                                  L"circle",
                                                  {L"Circular spigot", 1989, L"generic_boss_4_points_diameter_image",
                                                   L"generic_boss_4_points_display_text", measure_type::circle_od},
                                                  {L"Hole", 2007, L"generic_bore_4_points_display_image",
                                                   L"generic_bore_4_points_display_text", measure_type::circle_id}};

}  // namespace measure_circle_local

siemens::cycles::measure_circle::measure_circle(const CycleCategory& category, bool outside)
{
    apply_identity(*this, measure_circle_local::identity, category, outside);
}

// Worked out from the identity instead of being kept in a member, so it follows whatever
// apply_identity set up.
bool siemens::cycles::measure_circle::outside() const { return is_outside(*this, measure_circle_local::identity); }

bool siemens::cycles::measure_circle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&,
                                                        int)
{
    measurement_results = make_circle_results();
    // Part of the image names, so each image must exist under both the boss and the bore name.
    const std::wstring feature = outside() ? L"boss" : L"bore";
    x_axis_center =
        make_parameter_x_axis_center(L"generic_" + feature + L"_4_points_x1_image", L"generic_center_x_text");
    y_axis_center =
        make_parameter_y_axis_center(L"generic_" + feature + L"_4_points_y1_image", L"generic_center_y_text");
    size = make_parameter_hole_diameter(L"generic_" + feature + L"_4_points_diameter_image", L"generic_diameter_text");
    build_feature_parameters(*this, *this, definition, {x_axis_center, y_axis_center, size}, outside(),
                             siemens_detail::is_detection(*this), L"generic_" + feature + L"_starting_angle_image");
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_circle::create_instance() const
{
    return std::make_shared<measure_circle>(category, outside());
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_circle::copy_instance() const { return std::make_shared<siemens::cycles::measure_circle>(*this); }

void siemens::cycles::measure_circle::on_tool_list_tool_selected(int) { follow_tool_list(*this, *this); }

void siemens::cycles::measure_circle::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, correction_tool);
}

void siemens::cycles::measure_circle::on_parameters_updated()
{
    // Replays each id through on_parameter_input, so a full refresh and a single edit update the
    // circle by the same route.
    for (const int id : {2, 3, 25, 30})
        on_parameter_input(id, L"");
}

void siemens::cycles::measure_circle::on_parameter_input(int id, const std::wstring&)
{
    // Handled before the geometry is looked up, so the tool list selection is cleared even when no
    // circle is picked.
    if (id == 45) {
        clear_tool_list_tool(*this);
        return;
    }
    if (const auto circle = geometry::as_circle(geometry()))
        write_circle_input(*this, *circle, id);
}

void siemens::cycles::measure_circle::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    set(x_axis_center, circle->center_x());
    set(y_axis_center, circle->center_y());
    // Both heights are handled together here, from the circle's Z; the start angle keeps its
    // entered value.
    take_heights(*this, circle->center_z());
    set(size, circle->diameter());
}

bool siemens::cycles::measure_circle::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(*this))
        return false;
    const double a = real(start_angle);
    // Opposite points are touched in pairs, first across the start angle and then at right angles
    // to it. A start angle of 30 gives 30, 210, 120 and -60.
    return measure_circle_touches(*this, *this, path, {a, a + 180.0, a + 90.0, a - 90.0}, outside(),
                                  stays_down(*this, outside()), true, false);
}

bool siemens::cycles::measure_circle::on_prepare_output()
{
    prepare_feature_output(*this, *this);
    return true;
}

bool siemens::cycles::measure_circle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Collects what differs between the feature cycles; write_feature_output then does the
    // writing. Unlike the segment cycle, no own_call is set here.
    feature_call call;
    call.measuring_variant = outside() ? 2 : 1;
    call.outside = outside();
    call.detection = siemens_detail::is_detection(*this);
    call.set_value = size ? size->value : utility::variant();
    // The spigot's extent is narrowed like the hole's.
    call.zone_abscissa_size = call.set_value;
    // The detection points come from the picked circle, not from the parameters, so without a
    // circle the call keeps its default for them.
    if (const auto circle = geometry::as_circle(geometry()))
        call.detection_points = circle->detection_points();
    write_feature_output(*this, *this, writer, call, circle_result_texts());
    return true;
}

}  // namespace probing::cnc_definition
