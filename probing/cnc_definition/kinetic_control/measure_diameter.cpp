/*
 * Measures a full boss or bore with four touches on the axes and writes the controller call.
 * Nearly all the work is delegated to the shared circle functions, which operate on the parameters
 * in slots; this class adds the identity, the four touch directions and the call name.
 * build_parameters fills slots and must come before the other steps. The side is stored as the
 * strategy and read through outside(), and on_prepare_output adjusts the centre before the output
 * is written.
 */
#include "probing/cnc_definition/kinetic_control/measure_diameter.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cycle_values.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

namespace probing::cnc_definition {

using namespace kinetic_control;

KineticControl::cycles::measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"diameter_outside", L"Diameter Outside 4-Points", 2005,
                                      L"IDB_TCH_O9814_outside_display_image",
                                      L"Cycle Diameter Outside 4-Points (O9814)"}
                           : identity{L"diameter_inside", L"Diameter Inside 4-Points", 2003,
                                      L"IDB_TCH_O9814_inside_display_image", L"Cycle Diameter Inside 4-Points (O9814)"});
    strategy_ = outside ? measure_type_entry{measure_type::circle_od, L"circle_od"}
                        : measure_type_entry{measure_type::circle_id, L"circle_id"};
}

std::wstring KineticControl::cycles::measure_diameter::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_diameter::outside() const
{
    return strategy().first == measure_type::circle_od;
}

bool KineticControl::cycles::measure_diameter::build_parameters(const cnc_definition_ptr& definition,
                                                                const extension_ptr&, int)
{
    // Nothing is inserted between the two shared steps, as the touch directions are fixed and need
    // no angle parameters.
    begin_circle_parameters(*this, slots, L"O9814", outside());
    append_circle_parameters(*this, slots, definition, outside());
    return true;
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_diameter::create_instance() const
{
    // Any strategy other than circle_id yields an outside cycle, still without parameters until
    // build_parameters runs on it.
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_diameter::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_diameter>(*this); }

void KineticControl::cycles::measure_diameter::on_parameters_updated()
{
    parameters_to_circle(*this, slots);
}

void KineticControl::cycles::measure_diameter::on_parameter_input(int id, const std::wstring&)
{
    parameter_to_circle(*this, slots, id);
}

// The pick flag is ignored because no parameter here is chosen only on a new pick; every update
// copies the circle in the same way.
void KineticControl::cycles::measure_diameter::on_geometry_updated(bool)
{
    circle_to_parameters(*this, slots);
}

bool KineticControl::cycles::measure_diameter::on_generate_toolpath(toolpath& path)
{
    // Two opposite pairs in degrees, first along X (0 and 180), then along Y (90 and -90).
    return circle_toolpath(*this, slots, outside(), path, {0.0, 180.0, 90.0, -90.0});
}

bool KineticControl::cycles::measure_diameter::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::move_point(frame, slots.x_axis, slots.y_axis, {slots.meas_height, slots.clearance_height});
    // The touches are tied to the axes, so there is no angle that could be turned to follow the
    // frame. The user is warned about the alignment instead, and output continues.
    cycle::warn_plane_alignment(frame);
    return true;
}

bool KineticControl::cycles::measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                            bool probe_off)
{
    // The callback is empty because the call takes no angle words. The safety distance is passed
    // as entered, without the probe radius added.
    write_circle_output(*this, slots, outside(), writer, probe_on, probe_off, L"probing-xy-circular",
                        real(slots.safety_distance), [] {});
    return true;
}

bool KineticControl::cycles::measure_diameter::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(slots.x_axis, slots.y_axis, slots.meas_height, position);
}

}  // namespace probing::cnc_definition
