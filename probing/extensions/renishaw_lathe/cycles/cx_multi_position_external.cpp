#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_external.h"

#include "probing/extensions/renishaw_lathe/cycles/cx_body.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace cx_multi_position_external_local {

const cycle_identity identity{L"cx_multi_position_external", L"CX Multi Position External", L"CX Multi Position External", {measure_type::circle_od, L"circle_od"}, 2005, L"boss", L"boss"};
constexpr program_pair programs{9645, 9845};
constexpr program_pair haas_programs = {9645, 9845};

constexpr bool outside = true;

}  // namespace cx_multi_position_external_local

CX_Multi_Position_External::CX_Multi_Position_External(const CycleCategory& category)
{
    set_identity(*this, category, cx_multi_position_external_local::identity);
}

std::wstring CX_Multi_Position_External::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool CX_Multi_Position_External::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_multi_position(*this, slots, cx_multi_position_external_local::outside);
    return true;
}

std::shared_ptr<probe_cycle> CX_Multi_Position_External::create_instance() const
{
    return make_CX_Multi_Position_External(category);
}

void CX_Multi_Position_External::on_parameters_updated()
{
    circle_parameters_updated(*this, slots);
}

void CX_Multi_Position_External::on_parameter_input(int id, const std::wstring&)
{
    circle_parameter_input(*this, slots, id);
}

void CX_Multi_Position_External::on_geometry_updated(bool)
{
    circle_geometry_updated(*this, slots);
}

bool CX_Multi_Position_External::on_generate_toolpath(toolpath& path)
{
    return multi_position_toolpath(*this, slots, cx_multi_position_external_local::outside, path);
}

bool CX_Multi_Position_External::on_prepare_output()
{
    return prepare_output(*this);
}

bool CX_Multi_Position_External::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return multi_position_output(*this, slots, cx_multi_position_external_local::outside, program_number(false), program_number(true), writer,
                                 probe_on, probe_off);
}

bool CX_Multi_Position_External::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

int CX_Multi_Position_External::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, cx_multi_position_external_local::programs, cx_multi_position_external_local::haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::CX_Multi_Position_External> make_CX_Multi_Position_External(const CycleCategory& category)
{
    return std::make_shared<cycles::CX_Multi_Position_External>(category);
}

}  // namespace probing::third_party::renishaw_lathe
