#include "probing/cnc_definition/heidenhain/cycle_frame.h"

#include "probing/cnc_definition/heidenhain/cycle_names.h"
#include "probing/geometry/point.h"
#include "probing/probe_cycle.h"

#include <algorithm>
#include <cmath>

namespace probing::heidenhain_detail {

void apply_identity(probe_cycle& cycle, const cycle_identity& identity, bool iso_dialect)
{
    name_cycle(cycle, identity.number, identity.title, iso_dialect);
    cycle.category = identity.category();
    cycle.help_image = L"IDB_TCH_PROBE_" + std::to_wstring(identity.number) + L"_CYCLE";
    cycle.picture_id_ = identity.picture_id;
    cycle.help_text = identity.text_key;
    cycle.strategy() = identity.strategy;
}

namespace {

// The decimal digits of `n` after `text` (std::to_wstring formats through the wide printf, which
// building every cycle's parameters would pay for at each of its images).
void append_number(std::wstring& text, int n)
{
    if (n < 0)
        text += L'-';
    unsigned long long left = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    wchar_t digits[20];
    wchar_t* const end = digits + 20;
    wchar_t* at = end;
    do {
        *--at = static_cast<wchar_t>(L'0' + left % 10);
        left /= 10;
    } while (left > 0);
    text.append(at, end);
}

}  // namespace

std::wstring parameter_image(int cycle_number, int q)
{
    std::wstring image = L"IDB_TCH_PROBE_";
    image.reserve(image.size() + 18);
    append_number(image, cycle_number);
    image += L"_Q";
    append_number(image, q);
    return image;
}

void append_cut_list(probe_cycle& cycle, std::uint64_t count, const std::vector<list_entry>& entries)
{
    const std::uint64_t kept = std::min<std::uint64_t>(count, entries.size());
    for (std::uint64_t i = 0; i < kept; ++i) {
        const list_entry& entry = entries[i];
        cycle.parameters.push_back(
            entry.maker(entry.image ? std::wstring(entry.image) : parameter_image(cycle.number, entry.q), entry.text));
    }
}

cycle::parameter_ptr bind(const probe_cycle& cycle, int q)
{
    for (const auto& parameter : cycle.parameters)
        if (parameter && parameter->id == q)
            return parameter;
    return {};
}

void add_output_shift(const probe_cycle& cycle, std::initializer_list<std::pair<cycle::parameter_ptr, int>> targets)
{
    const utility::vector_3d shift = cycle.output_frame().offset();
    if (!(std::sqrt(shift.x() * shift.x() + shift.y() * shift.y() + shift.z() * shift.z()) > 0))
        return;
    for (const auto& [parameter, axis] : targets)
        parameter->set_value(parameter->value + utility::variant(shift[axis]));
}

void follow_top_point(probe_cycle& cycle, const top_point_members& members, bool picked)
{
    const auto point = geometry::as_point(cycle.meas_top_geometry);
    if (!point || !members.probe_in_tool_axis)
        return;
    if (picked)
        members.probe_in_tool_axis->set_value(1);
    members.first->set_value(point->x());
    members.second->set_value(point->y());
    members.third->set_value(point->z());
}

}  // namespace probing::heidenhain_detail
