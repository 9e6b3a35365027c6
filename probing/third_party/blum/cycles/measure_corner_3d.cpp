#include "probing/third_party/blum/cycles/measure_corner_3d.h"

#include "probing/third_party/blum/cycles/cycle_support.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_corner_3d::measure_corner_3d(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"corner_3d", L"Corner in 3 axes", L"Corner in 3 axes", 1999, L"generic_corner_outside_display_image",
                    L"generic_corner_outside_display_text"});
}

bool measure_corner_3d::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_corner_3d::create_instance() const
{
    return std::make_shared<measure_corner_3d>(category);
}

}  // namespace probing::third_party::blum::cycles
