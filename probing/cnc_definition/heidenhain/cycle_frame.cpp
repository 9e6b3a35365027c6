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

std::wstring parameter_image(int cycle_number, int q)
{
    // The variant's decimal text, not std::to_wstring's wide printf: every cycle built pays for
    // each of its images.
    return L"IDB_TCH_PROBE_" + utility::variant(cycle_number).to_wstring() + L"_Q" + utility::variant(q).to_wstring();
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
