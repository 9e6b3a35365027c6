#include "probing/third_party/marposs/cycles/calibration_groove.h"

#include "probing/third_party/marposs/cycle_identity.h"
#include "probing/third_party/marposs/macro_writer.h"

namespace probing::third_party::marposs::cycles {

namespace {

cycle_identity groove_identity(const CycleCategory& category, int variant)
{
    const auto with = [](const wchar_t* stem, const wchar_t* axis, const std::wstring& help) {
        return cycle_identity{stem,
                              std::wstring(L"Calibrating the ") + axis + L" axis Outside",
                              std::wstring(axis) + L" Axis Outside",
                              2024,
                              help + L"_image",
                              help + L"_text",
                              measure_type::ridge_od};
    };
    if (category.orientation == 1)
        return with(L"web", L"Z", L"generic_lathe_groove_vertical");
    if (variant == 1)
        return with(L"web_x", L"X", L"generic_lathe_diameter_2_points_outside_x_horizontal");
    return with(L"web_y", L"Y", L"generic_lathe_diameter_2_points_outside_y_horizontal");
}

}  // namespace

calibration_groove::calibration_groove(CycleCategory category, int variant)
{
    if (category.orientation != 1)
        cycle_variant = variant;
    set_cycle_identity(*this, category, groove_identity(category, variant));
}

std::wstring calibration_groove::display_name() const
{
    return make_program_title(display_name_, program_text(program_number()));
}

bool calibration_groove::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> calibration_groove::create_instance() const
{
    return std::make_shared<calibration_groove>(category, cycle_variant);
}

int calibration_groove::program_number() const
{
    if (category.orientation != 1)
        return -1;
    switch (family_of(*this)) {
    case 0:
    case 2:
    case 3: return 9101;
    case 1: return 9202;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles
