/*
 * Supplies the fixed data of the four-point inside diameter to circle_cycle, which brings the
 * behaviour. create_instance starts afresh from the category alone, while copy_instance uses the
 * copy constructor.
 */
#include "probing/extensions/renishaw_lathe/cycles/bore.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

namespace bore_local {

const cycle_constants constants{
    .identity = {L"bore", L"Diameter Inside 4-points", L"Diameter Inside 4-points", {measure_type::circle_id, L"circle_id"}, 2003, L"bore", L"bore"},
    .common = {9614, 9814},
    .haas = {9412, 9512}};
// The first flag is false for an inside diameter, the second false for four points instead of
// three.
constexpr circle_kind kind{false, false};

}  // namespace bore_local

bore::bore(const CycleCategory& category)
    : circle_cycle(category, bore_local::constants, bore_local::kind)
{
}

std::shared_ptr<probe_cycle> bore::create_instance() const
{
    return make_bore(category);
}

std::shared_ptr<probe_cycle> bore::copy_instance() const { return std::make_shared<bore>(*this); }

}  // namespace cycles

std::shared_ptr<cycles::bore> make_bore(const CycleCategory& category)
{
    return std::make_shared<cycles::bore>(category);
}

}  // namespace probing::third_party::renishaw_lathe
