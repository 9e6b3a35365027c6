/*
 * Connects the four-point corner cycle to the object returned by body(), which does the work of
 * every step from parameters to output. What is decided here is the identity, the outside or
 * inside variant and how new instances are made. The toolpath step returns the body's result,
 * while building, preparing and writing return true once the body has run.
 */
#include "probing/cnc_definition/siemens/cycles/measure_corner_4_points.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace measure_corner_4_points_local {

// Number 961 is shared with the right-angled corner cycle, so the number alone doesn't tell the
// two apart; the key text does. The outside variant stands first, the inside one second.
constexpr siemens_detail::cycle_identity identity{
    961,
    L"corner_4_points",
    {L"Corner 4-Points Outside", 1997, L"generic_corner_outside_display_image", L"generic_corner_outside_display_text",
     measure_type::corner_od},
    {L"Corner 4-Points Inside", 1995, L"generic_corner_inside_display_image", L"generic_corner_inside_display_text",
     measure_type::corner_id}};

}  // namespace measure_corner_4_points_local

siemens::cycles::measure_corner_4_points::measure_corner_4_points(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, measure_corner_4_points_local::identity, category, outside);
}

bool siemens::cycles::measure_corner_4_points::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    body().build_parameters();
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner_4_points::create_instance() const
{
    // The outside flag is recovered through this cycle's own identity table, so that a new
    // instance of an inside corner is again an inside corner.
    return std::make_shared<measure_corner_4_points>(category, siemens_detail::is_outside(*this, measure_corner_4_points_local::identity));
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner_4_points::copy_instance() const { return std::make_shared<siemens::cycles::measure_corner_4_points>(*this); }

void siemens::cycles::measure_corner_4_points::on_parameters_updated() { body().parameters_updated(); }

void siemens::cycles::measure_corner_4_points::on_parameter_input(int id, const std::wstring&)
{
    body().parameter_input(id);
}

void siemens::cycles::measure_corner_4_points::on_geometry_updated(bool new_geometry)
{
    body().geometry_updated(new_geometry);
}

bool siemens::cycles::measure_corner_4_points::on_generate_toolpath(toolpath& path)
{
    return body().generate_toolpath(path);
}

bool siemens::cycles::measure_corner_4_points::on_prepare_output()
{
    body().prepare_output();
    return true;
}

bool siemens::cycles::measure_corner_4_points::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    body().write_output(writer);
    return true;
}

}  // namespace probing::cnc_definition
