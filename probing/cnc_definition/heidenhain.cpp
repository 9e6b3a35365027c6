/*
 * Sets up the Heidenhain controller from the settings in scope and fills its lists of probing
 * cycles. initialise turns the sub-control name into a model number, checks the software version
 * against that model, and fetches the parameter counts for the pair. It then walks creation_order,
 * and each row whose cycle has a count above zero is created and put into the list or lists named
 * by the row. The stored model and version let matches_control_definition tell later whether the
 * object still fits the settings.
 */
#include "probing/cnc_definition/heidenhain.h"

#include "app/settings.h"
#include "utility/text.h"
#include "probing/cnc_definition/heidenhain/cycle_table.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/log_format.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_401.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_402.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_405.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_408.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_409.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_414.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_415.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_416.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_418.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_419.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_430.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_431.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_461.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_463.h"

#include <algorithm>
#include <array>

namespace probing::cnc_definition {

namespace {

// Says which of the controller's lists receive a cycle; surface_and_cycle puts it into two.
enum class list_kind { cycle, surface_and_cycle, calibration };

// One row of the creation table. The function pointer hides the concrete cycle type, so initialise
// can treat all rows alike.
struct creation_entry {
    int number;
    std::uint64_t list_length;
    std::shared_ptr<probe_cycle> (*create)(std::uint64_t parameter_count, bool iso_dialect);
    list_kind list;
};

// Builds a row from the cycle class and its maker, taking number and list length from the class so
// that they cannot drift apart from it. The maker is a template argument, so the lambda needs no
// capture and converts to the plain function pointer; its declared return type turns the pointer
// to the concrete cycle into one to probe_cycle.
template <class Cycle, auto creator>
constexpr creation_entry entry(list_kind list)
{
    return {Cycle::cycle_number, Cycle::parameter_list_length,
            [](std::uint64_t count, bool iso) -> std::shared_ptr<probe_cycle> { return creator(count, iso); }, list};
}

// The cycles in creation order, with the lists they go to.
const creation_entry creation_order[] = {
    entry<heidenhain::Cycle_TCH_PROBE_400, &heidenhain::make_cycle_tch_probe_400>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_401, &heidenhain::make_cycle_tch_probe_401>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_402, &heidenhain::make_cycle_tch_probe_402>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_403, &heidenhain::make_cycle_tch_probe_403>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_404, &heidenhain::make_cycle_tch_probe_404>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_405, &heidenhain::make_cycle_tch_probe_405>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_408, &heidenhain::make_cycle_tch_probe_408>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_409, &heidenhain::make_cycle_tch_probe_409>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_410, &heidenhain::make_cycle_tch_probe_410>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_411, &heidenhain::make_cycle_tch_probe_411>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_412, &heidenhain::make_cycle_tch_probe_412>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_413, &heidenhain::make_cycle_tch_probe_413>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_414, &heidenhain::make_cycle_tch_probe_414>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_415, &heidenhain::make_cycle_tch_probe_415>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_416, &heidenhain::make_cycle_tch_probe_416>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_417, &heidenhain::make_cycle_tch_probe_417>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_418, &heidenhain::make_cycle_tch_probe_418>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_419, &heidenhain::make_cycle_tch_probe_419>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_420, &heidenhain::make_cycle_tch_probe_420>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_421, &heidenhain::make_cycle_tch_probe_421>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_422, &heidenhain::make_cycle_tch_probe_422>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_423, &heidenhain::make_cycle_tch_probe_423>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_424, &heidenhain::make_cycle_tch_probe_424>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_425, &heidenhain::make_cycle_tch_probe_425>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_426, &heidenhain::make_cycle_tch_probe_426>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_427, &heidenhain::make_cycle_tch_probe_427>(list_kind::surface_and_cycle),
    entry<heidenhain::Cycle_TCH_PROBE_430, &heidenhain::make_cycle_tch_probe_430>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_431, &heidenhain::make_cycle_tch_probe_431>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_444, &heidenhain::make_cycle_tch_probe_444>(list_kind::surface_and_cycle),
    entry<heidenhain::Cycle_TCH_PROBE_1410, &heidenhain::make_cycle_tch_probe_1410>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_1411, &heidenhain::make_cycle_tch_probe_1411>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_1420, &heidenhain::make_cycle_tch_probe_1420>(list_kind::cycle),
    entry<heidenhain::Cycle_TCH_PROBE_461, &heidenhain::make_cycle_tch_probe_461>(list_kind::calibration),
    entry<heidenhain::Cycle_TCH_PROBE_462, &heidenhain::make_cycle_tch_probe_462>(list_kind::calibration),
    entry<heidenhain::Cycle_TCH_PROBE_463, &heidenhain::make_cycle_tch_probe_463>(list_kind::calibration),
};

struct model_entry {
    const wchar_t* key;
    int number;
};

// Keys must be in lower case, as model_number lowers only the text it looks up. tnc530 and itnc530
// share the number 530, and 1640 marks the ISO variant of tnc640.
constexpr model_entry model_table[] = {
    {L"tnc320", 320}, {L"tnc400", 400}, {L"tnc426", 426}, {L"tnc430", 430},
    {L"tnc530", 530}, {L"itnc530", 530}, {L"tnc640", 640}, {L"tnc640_iso", 1640},
};

// The default covers 1640, the one table number without a case; a model added to the table needs
// its own case here, or it would be named TNC640 ISO.
const wchar_t* display_suffix(int model_number)
{
    switch (model_number) {
    case 320: return L" TNC320";
    case 400: return L" TNC400";
    case 426: return L" TNC426";
    case 430: return L" TNC430";
    case 530: return L" iTNC530";
    case 640: return L" TNC640";
    default: return L" TNC640 ISO";
    }
}

}  // namespace

// Sets the identity alone; model and version stay empty until initialise has accepted the
// settings.
heidenhain::heidenhain()
{
    id = L"heidenhain";
    display_name_ = L"Heidenhain";
}

heidenhain::~heidenhain() = default;

// Compares the key and not the model number, so an object set up as tnc530 does not match itnc530,
// although both are 530.
bool heidenhain::matches_control_definition(const ProbingAppSettings& settings) const
{
    return base::matches_control_definition(settings) &&
           utility::to_lower(settings.post.control_sub_name) == model && settings.post.control_version == version;
}

// For example "TNC640_ISO" gives 1640, while "tnc64" gives -1, since a partial match does not
// count.
int heidenhain::model_number(const std::wstring& key)
{
    const std::wstring lowered = utility::to_lower(key);
    for (const model_entry& entry : model_table)
        if (lowered == entry.key)
            return entry.number;
    return -1;
}

// Expects a freshly built object, because the name suffix and the cycles are appended. On a false
// return the stylus flag, prefix and variable range are already set, but model, version and the
// cycle lists are untouched.
bool heidenhain::initialise()
{
    const ProbingAppSettings& settings = current_settings();
    set_stylus_radius_flag(false);
    variable_prefix = L"Q";
    set_variable_ranges({{1600, 2000}});
    reads_simulation = true;

    const int number = model_number(settings.post.control_sub_name);
    if (number < 0) {
        log_format(L"Unsupported heidenhain version '%s'\n", settings.post.control_sub_name);
        return false;
    }
    // Added before the version check so that its trace line names the model too.
    display_name_ += display_suffix(number);
    // Must be settled before the loop, which hands the flag to each maker.
    if (number == 1640)
        iso_dialect = true;
    if (!heidenhain_detail::version_list(number).contains(settings.post.control_version)) {
        log_format2(L"Unsupported heidenhain '%s' version '%s'\n", display_name_, settings.post.control_version);
        return false;
    }
    // The counts depend on model and version together, and are read once the pair is known to be
    // supported.
    const auto counts = heidenhain_detail::count_row(number, settings.post.control_version);
    // Lowered here because matches_control_definition lowers only the settings' side of the
    // comparison.
    model = utility::to_lower(settings.post.control_sub_name);
    version = settings.post.control_version;

    // Walking the table and not the counts makes the order within each list that of the table,
    // whatever order the counts are held in.
    for (const creation_entry& entry : creation_order) {
        // Row 408 looks for "TCH_PROBE_408". A count of 20 for a list of 15 parameters would be
        // cut to 15, and a missing key gives 0.
        const auto found = counts.find(L"TCH_PROBE_" + std::to_wstring(entry.number));
        // A count beyond the cycle's own list offers the whole list.
        const std::uint64_t count = found == counts.end() ? 0 : std::min(found->second, entry.list_length);
        // Zero means that this model and version do not offer the cycle.
        if (count == 0)
            continue;
        switch (entry.list) {
        case list_kind::cycle:
            cycles.push_back(entry.create(count, iso_dialect));
            break;
        case list_kind::surface_and_cycle:
            // The maker runs once for each list, rather than one pointer being shared by both.
            surface_cycles.push_back(entry.create(count, iso_dialect));
            cycles.push_back(entry.create(count, iso_dialect));
            break;
        case list_kind::calibration:
            calibration_cycles.push_back(entry.create(count, iso_dialect));
            break;
        }
    }
    return true;
}

}  // namespace probing::cnc_definition
