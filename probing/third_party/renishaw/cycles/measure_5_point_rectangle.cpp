#include "probing/third_party/renishaw/cycles/measure_5_point_rectangle.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_5_point_rectangle::measure_5_point_rectangle(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"rectangle_5_point_outside", L"Rectangle 5 Point Outside", L"", 2014,
                                                L"", L"", measure_type::rectangle_od}
                               : cycle_identity{L"rectangle_5_point_inside", L"Rectangle 5 Point Inside", L"", 2013,
                                                L"", L"", measure_type::rectangle_id});
}

std::wstring measure_5_point_rectangle::display_name() const
{
    return display_name_with_program(display_name_, program_number(controller_kind(*this), family_5_point_rectangle));
}

bool measure_5_point_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_5_point_rectangle::create_instance() const
{
    return std::make_shared<measure_5_point_rectangle>(category, is_outside(*this, measure_type::rectangle_id));
}

}  // namespace probing::third_party::renishaw::cycles
