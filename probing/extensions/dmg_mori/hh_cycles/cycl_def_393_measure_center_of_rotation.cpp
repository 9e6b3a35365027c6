/*
 * Keeps the Q parameters and the circle geometry in step, then turns the parameters into a probe
 * path and a cycle block. Q390, Q391 and Q392 are the centre and Q355 is the diameter. Edits reach
 * the circle through on_parameters_updated() and on_parameter_input(), and changes to the circle
 * come back through on_geometry_updated(). build_parameters() has to run first, because the other
 * hooks use the handles without testing them.
 */
#include "probing/extensions/dmg_mori/hh_cycles/cycl_def_393_measure_center_of_rotation.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/dmg_mori/identity.h"
#include "probing/extensions/dmg_mori/parameters.h"

namespace probing::third_party::dmg_mori::hh_cycles {

cycl_def_393_measure_center_of_rotation::cycl_def_393_measure_center_of_rotation()
{
    category = kinematic_calibration_category();
    id = L"dmg_mori_cycl_def_393";
    // Looked up from the id, so the id must be set first; this key gives 11001.
    number = hh_cycle_type_id(id);
    display_name_ = L"CYCL DEF 393 TPC MEASURE CENTER OF ROTATION";
    full_name_ = L"CYCL DEF 393 TPC MEASUREMENT";
    strategy() = {measure_type::circle_id, L"circle_id"};
    picture_id_ = 2003;
    help_image = L"generic_bore_4_points_display_image";
    help_text = L"generic_bore_4_points_display_text";
}

bool cycl_def_393_measure_center_of_rotation::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    q390 = make_parameter_q390();
    q391 = make_parameter_q391();
    q392 = make_parameter_q392();
    q393 = make_parameter_q393();
    q355 = make_parameter_q355();
    q357 = make_parameter_q357();
    q344 = make_parameter_q344();
    for (const cycle::parameter_ptr& parameter : {q390, q391, q392, q393, q355, q357, q344})
        parameters.push_back(parameter);
    return true;
}

std::shared_ptr<probe_cycle> cycl_def_393_measure_center_of_rotation::create_instance() const
{
    // The new object has its identity from the constructor, but its Q handles are not set until
    // build_parameters() runs on it.
    return std::make_shared<cycl_def_393_measure_center_of_rotation>();
}

std::shared_ptr<probe_cycle> cycl_def_393_measure_center_of_rotation::copy_instance() const { return std::make_shared<cycl_def_393_measure_center_of_rotation>(*this); }

void cycl_def_393_measure_center_of_rotation::on_parameters_updated()
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    circle->center.set_x(q390->value);
    circle->center.set_y(q391->value);
    circle->center.set_z(q392->value);
    circle->set_diameter(q355->value);
}

void cycl_def_393_measure_center_of_rotation::on_parameter_input(int parameter_id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    // The case labels are the Q numbers themselves. Q357, Q393, Q344 and other ids fall to the
    // default because the circle has nothing that corresponds to them.
    switch (parameter_id) {
    case 355: circle->set_diameter(q355->value); break;
    case 390: circle->center.set_x(q390->value); break;
    case 391: circle->center.set_y(q391->value); break;
    case 392: circle->center.set_z(q392->value); break;
    default: break;
    }
}

void cycl_def_393_measure_center_of_rotation::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    q390->set_value(circle->center_x());
    q391->set_value(circle->center_y());
    q392->set_value(circle->center_z());
    q355->set_value(circle->diameter());
}

bool cycl_def_393_measure_center_of_rotation::on_generate_toolpath(toolpath& path)
{
    // Both tests come before the path is touched: Q355 scales the approach, and Q357 lifts the
    // clearance height above the measuring height.
    if (!cycle::distance_above_zero(q357) || !cycle::distance_above_zero(q355))
        return false;
    const double r = operation_tool.effective_radius();
    const double diameter = q355->value.to_double();
    const double z = q392->value.to_double();
    // With Q355 = 40, Q392 = -10, Q357 = 20 and a probe radius of 3, the approach is 0.49 * 40 =
    // 19.6, just under the nominal radius of 20, and the clearance height is -10 + 20 + 3 = 13.
    return path.measure_circle({q390->value.to_double(), q391->value.to_double(), z}, diameter, {0.0, 180.0, 90.0, -90.0},
                               0.49 * diameter, z + q357->value.to_double() + r, true, false, true, false);
}

bool cycl_def_393_measure_center_of_rotation::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // The shift goes into the parameters themselves and has to come before the block is written
    // from this cycle. With an offset of (10, 0, -5), a centre of (25, 0, -10) becomes (35, 0,
    // -15). A zero offset leaves the values untouched.
    if (const utility::vector_3d offset = output_frame().offset(); length(offset) > 0.0) {
        q390->set_value(q390->value + utility::variant(offset.x()));
        q391->set_value(q391->value + utility::variant(offset.y()));
        q392->set_value(q392->value + utility::variant(offset.z()));
    }
    return cnc_definition::heidenhain::write_plain_cycle_block(*this, writer);
}

}  // namespace probing::third_party::dmg_mori::hh_cycles
