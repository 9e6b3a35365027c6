/*
 * Describes the three-point bore cycle by constants that set_identity and program_number_of read.
 * The title asks program_number twice, for horizontal false and then true, and hands program_title
 * both numbers. A copy gets the category and nothing else.
 */
#include "probing/third_party/renishaw_lathe/cycles/bore_3_point.h"

#include "probing/third_party/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace {

const cycle_identity identity{L"bore_3_point", L"Diameter Inside 3-points", L"Diameter Inside 3-points", {measure_type::circle_id, L"circle_id"}, 2002, L"bore_3_point", L"bore_3_points"};
constexpr program_pair programs{9623, 9823};
// no_program fills the Haas slot, so program_number_of still gets two pairs and the call stays the
// same as in cycles that have Haas numbers.
constexpr program_pair haas_programs = no_program;

}  // namespace

bore_3_point::bore_3_point(const CycleCategory& category)
{
    set_identity(*this, category, identity);
}

std::wstring bore_3_point::display_name() const
{
    return program_title(*this, {program_number(false), program_number(true)});
}

bool bore_3_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> bore_3_point::create_instance() const
{
    return make_bore_3_point(category);
}

int bore_3_point::program_number(bool horizontal) const
{
    return program_number_of(*this, horizontal, programs, haas_programs);
}

}  // namespace cycles

std::shared_ptr<cycles::bore_3_point> make_bore_3_point(const CycleCategory& category)
{
    return std::make_shared<cycles::bore_3_point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
