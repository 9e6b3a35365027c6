/*
 * Describes the C find pocket cycle: fixed constants go in, and shared helpers give the identity,
 * the title and the program number. The same constant feeds each construction, so a copy is built
 * with the identity its source was built with.
 */
#include "probing/third_party/renishaw_lathe/cycles/c_find_pocket.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

// The last field is null here, where the bore, boss and C-axis cycles give a string, so code that
// reads it has to allow for null.
const cycle_identity identity{L"c_find_pocket", L"C Find Width Inside", L"C Find Width Inside", {measure_type::ridge_od, L"ridge_od"}, 2024, L"pocket", nullptr};
constexpr program_pair programs{9650, 9850};
constexpr program_pair haas_programs = {9410, 9510};

}  // namespace

c_find_pocket::c_find_pocket(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring c_find_pocket::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool c_find_pocket::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> c_find_pocket::create_instance() const
{
    return make_c_find_pocket(category);
}

int c_find_pocket::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::c_find_pocket> make_c_find_pocket(const CycleCategory& category)
{
    return std::make_shared<cycles::c_find_pocket>(category);
}

}  // namespace probing::third_party::renishaw_lathe
