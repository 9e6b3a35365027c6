/*
 * Gives the answers of a controller definition that overrides nothing, and the two helpers with
 * which an initialise fills the stylus flag and the variable ranges. Both helpers read
 * current_settings(), so the settings must be in scope when they run. The label operations here
 * leave the writer untouched.
 */
#include "probing/cnc_definition/base.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "utility/text.h"

namespace probing::cnc_definition {

base::base() = default;

base::~base() = default;

const std::wstring& base::display_name() const
{
    return display_name_;
}

bool base::matches_control_definition(const ProbingAppSettings& settings) const
{
    return utility::to_lower(settings.post.control_name).find(utility::to_lower(id)) != std::wstring::npos;
}

std::vector<custom_log> base::default_custom_logs() const
{
    return {};
}

bool base::output_operation_label(int, int, probe_nci_writer&)
{
    return false;
}

bool base::output_operation_end_label(probe_nci_writer&)
{
    return false;
}

void base::set_stylus_radius_flag(bool own_default)
{
    const utility::variant& tooltip_center = current_settings().post.tooltip_center;
    // A given 0 yields true and a given 1 yields false; own_default counts only when the setting
    // is null.
    shift_by_stylus_radius = tooltip_center.is_null() ? own_default : tooltip_center.to_int() == 0;
}

void base::set_variable_ranges(const std::vector<variable_range>& own_default)
{
    const ProbingAppSettings& settings = current_settings();
    reads_variable_ranges = true;
    // A range of the section that is no whole number is no reason to take the control's own.
    if (settings.variable_ranges.empty() && settings.unread_variable_ranges.empty()) {
        variable_ranges = own_default;
        return;
    }
    // If the section holds nothing but unreadable ranges, the list ends up empty instead of
    // falling back to own_default.
    variable_ranges.clear();
    for (const auto& range : settings.variable_ranges)
        variable_ranges.emplace_back(range.min, range.max);
}

}  // namespace probing::cnc_definition
