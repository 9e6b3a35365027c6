/*
 * Connects the right-angled corner cycle to the shared corner body: each step from building
 * parameters to writing output is passed to the object that body() returns. The code here adds the
 * identity, the choice between outside and inside, and the creation of new instances. Only the
 * toolpath step hands back the body's own verdict; the other bool steps report true once the body
 * has run.
 */
#include "probing/cnc_definition/siemens/cycles/measure_corner.h"

#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

namespace probing::cnc_definition {

namespace measure_corner_local {

// The outside variant comes first and the inside one second; the constructor's flag picks between
// them, and both share number 961.
constexpr siemens_detail::cycle_identity identity{
    961,
    L"corner",
    {L"Right-Angled Corner Outside", 2001, L"generic_corner_outside_display_image",
     L"generic_corner_outside_display_text", measure_type::corner_od},
    {L"Right-Angled Corner Inside", 1999, L"generic_corner_inside_display_image", L"generic_corner_inside_display_text",
     measure_type::corner_id}};

}  // namespace measure_corner_local

siemens::cycles::measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    siemens_detail::apply_identity(*this, measure_corner_local::identity, category, outside);
}

bool siemens::cycles::measure_corner::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    body().build_parameters();
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner::create_instance() const
{
    // The variant is read back from this cycle through the identity table, because the constructor
    // needs the flag again and the category alone doesn't tell it.
    return std::make_shared<measure_corner>(category, siemens_detail::is_outside(*this, measure_corner_local::identity));
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_corner::copy_instance() const { return std::make_shared<siemens::cycles::measure_corner>(*this); }

void siemens::cycles::measure_corner::on_parameters_updated() { body().parameters_updated(); }

void siemens::cycles::measure_corner::on_parameter_input(int id, const std::wstring&) { body().parameter_input(id); }

void siemens::cycles::measure_corner::on_geometry_updated(bool new_geometry) { body().geometry_updated(new_geometry); }

bool siemens::cycles::measure_corner::on_generate_toolpath(toolpath& path) { return body().generate_toolpath(path); }

bool siemens::cycles::measure_corner::on_prepare_output()
{
    body().prepare_output();
    return true;
}

bool siemens::cycles::measure_corner::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    body().write_output(writer);
    return true;
}

}  // namespace probing::cnc_definition
