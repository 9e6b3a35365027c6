#include "probing/third_party/blum/cycles/measure_width.h"

#include "probing/third_party/blum/cycles/cycle_support.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_width::measure_width(const CycleCategory& category, bool outside)
{
    if (outside) {
        apply_identity(*this, category,
                       {L"width_outside", L"Width Outside", L"Width Outside", 2025, L"generic_web_display_image",
                        L"generic_web_display_text"});
        strategy_ = {measure_type::ridge_od, L"ridge_od"};
    } else {
        apply_identity(*this, category,
                       {L"width_inside", L"Width Inside", L"Width Inside", 2024, L"generic_pocket_display_image",
                        L"generic_pocket_display_text"});
        strategy_ = {measure_type::ridge_id, L"ridge_id"};
    }
}

bool measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_width::create_instance() const
{
    return std::make_shared<measure_width>(category, strategy_.first != measure_type::ridge_id);
}

}  // namespace probing::third_party::blum::cycles
