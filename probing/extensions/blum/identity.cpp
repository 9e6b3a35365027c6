/*
 * Turns the controller and the posting settings into the plain numbers that the macro output
 * branches on, and a cycle's stem and category into a key and then a number. cycle_type_key builds
 * the same spelling that cycle_type_id looks up, so the two must change together. The result
 * makers attach the ids by which write_result_assignments later picks each result's variable. An
 * unknown controller or key gives -1 instead of an error.
 */
#include "probing/extensions/blum/identity.h"

#include "app/settings.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/milling_results.h"
#include "probing/probing_extension/base.h"
#include "utility/text.h"

#include <map>

namespace probing::third_party::blum {

int controller_kind(const probing_extension::base& extension)
{
    // BlumMacroOutput compares these numbers directly: 0 selects programs 8700 and 8703, 1 can
    // select the short variable form, 4 the okuma forms. Renumbering here needs the same change
    // there.
    static const std::map<std::wstring, int> kinds = {
        {L"brother", 0}, {L"fanuc", 1}, {L"haas", 2}, {L"mitsubishi", 3}, {L"okuma", 4}};
    const auto controller = extension.cnc_definition();
    if (!controller)
        return -1;
    const auto found = kinds.find(utility::to_lower(controller->id));
    return found == kinds.end() ? -1 : found->second;
}

int macro_version()
{
    return cnc_definition::posting_settings().post.macro_version == L"2008" ? 2008 : 0;
}

std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category)
{
    return L"blum_" + stem + L"_" + category.key;
}

int cycle_type_id(const std::wstring& key)
{
    // Each inspection number is its datum counterpart plus 11: stem "corner" with category key
    // "datum" gives 10003, with "inspection" 10014. The angle cycle has only its alignment entry.
    static const std::map<std::wstring, int> ids = {
        {L"blum_angle_alignment", 10001},
        {L"blum_point_datum", 10002},
        {L"blum_corner_datum", 10003},
        {L"blum_corner_3d_datum", 10004},
        {L"blum_width_inside_datum", 10005},
        {L"blum_width_outside_datum", 10006},
        {L"blum_diameter_inside_datum", 10009},
        {L"blum_diameter_outside_datum", 10010},
        {L"blum_circle_segment_inside_datum", 10011},
        {L"blum_circle_segment_outside_datum", 10012},
        {L"blum_point_inspection", 10013},
        {L"blum_corner_inspection", 10014},
        {L"blum_corner_3d_inspection", 10015},
        {L"blum_width_inside_inspection", 10016},
        {L"blum_width_outside_inspection", 10017},
        {L"blum_diameter_inside_inspection", 10020},
        {L"blum_diameter_outside_inspection", 10021},
        {L"blum_circle_segment_inside_inspection", 10022},
        {L"blum_circle_segment_outside_inspection", 10023},
    };
    const auto found = ids.find(key);
    return found == ids.end() ? -1 : found->second;
}

std::shared_ptr<measurement_result> make_result_center_y_deviation()
{
    // The cycle:: qualifier is needed; without it the function would call itself without end.
    return cycle::make_result_center_y_deviation();
}

std::shared_ptr<measurement_result> make_result_diameter_setpoint()
{
    // Ids 12, 13 and 14 receive nominal size, slot 6 and slot 7 in write_result_assignments, so an
    // id must match its meaning there.
    return make_measurement_result(12, L"diameter_setpoint", L"Nominal: Diameter", true);
}

std::shared_ptr<measurement_result> make_result_diameter_actual()
{
    return make_measurement_result(13, L"diameter_actual", L"Actual: Diameter", true);
}

std::shared_ptr<measurement_result> make_result_diameter_deviation()
{
    return make_measurement_result(14, L"diameter_deviation", L"Deviation: Diameter", true);
}

}  // namespace probing::third_party::blum
