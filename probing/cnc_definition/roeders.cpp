/*
 * Sets up the Roeders controller from the settings in scope and hands its tolerance branches to
 * the Heidenhain code. The constructor gives only the id and base name; initialise must succeed
 * before version and the cycle lists are filled, and matching depends on that version. Branch
 * output needs none of this state: it passes the caller's arguments on, with a callback that
 * writes each outcome's action.
 */
#include "probing/cnc_definition/roeders.h"

#include "app/settings.h"
#include "utility/text.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/roeders/branch_action.h"
#include "probing/cnc_definition/roeders/cycle_probe_point3d.h"
#include "probing/cnc_definition/roeders/cycle_probe_scinside.h"
#include "probing/cnc_definition/roeders/cycle_probe_sctdrills.h"
#include "probing/cnc_definition/roeders/cycle_probe_sdrill.h"
#include "probing/cnc_definition/roeders/cycle_probe_sline.h"
#include "probing/cnc_definition/roeders/cycle_probe_splane.h"
#include "probing/cnc_definition/roeders/cycle_probe_spoint.h"
#include "probing/cnc_definition/roeders/cycle_probe_spin.h"
#include "probing/cnc_definition/roeders/cycle_probe_srawblock.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cycle/validation_block.h"
#include "probing/log_format.h"

namespace probing::cnc_definition {

namespace roeders {

int version_number(const std::wstring& sub_name)
{
    // Entries must be lower case, because only the input is lowered before the comparison. "RMS6"
    // becomes "rms6" and gives 6, while "rms60" matches no entry and gives -1.
    static const std::pair<const wchar_t*, int> versions[] = {{L"rms6", 6}};
    const std::wstring lowered = utility::to_lower(sub_name);
    for (const auto& [text, number] : versions)
        if (lowered == text)
            return number;
    return -1;
}

}  // namespace roeders

Roeders::Roeders()
{
    id = L"roeders";
    display_name_ = L"Roeders";
}

Roeders::~Roeders() = default;

bool Roeders::matches_control_definition(const ProbingAppSettings& settings) const
{
    // The version is empty until initialise succeeds, so before that no non-empty sub-name can
    // match.
    return base::matches_control_definition(settings) && utility::to_lower(settings.post.control_sub_name) == version;
}

// Meant to run once per object: on success it appends to the display name and to surface_cycles,
// while the main cycle list is replaced.
bool Roeders::initialise()
{
    const ProbingAppSettings& settings = current_settings();
    // The radius flag, variable prefix and range are set ahead of the version test, so they stay
    // set even when the result is false.
    set_stylus_radius_flag(false);
    variable_prefix = L"Q";
    set_variable_ranges({{3000, 3200}});
    if (roeders::version_number(settings.post.control_sub_name) != 6) {
        log_format(L"Unsupported Roeders version '%s'\n", settings.post.control_sub_name);
        return false;
    }
    display_name_ += L" RMS6";
    // Stored in lower case because matches_control_definition lowers the other side before
    // comparing.
    version = utility::to_lower(settings.post.control_sub_name);
    surface_cycles.push_back(make_cycle_probe_point3d(CycleCategory::inspection()));
    // Four alignment cycles, four datum cycles, then all nine kinds again for inspection, 17 in
    // total. POINT3D is the one kind with neither an alignment nor a datum entry. The cycle
    // headers included above are needed here, since a pointer to a merely declared class cannot
    // convert to the list's common element type.
    cycles = {make_cycle_probe_spoint(CycleCategory::alignment()),
              make_cycle_probe_sline(CycleCategory::alignment()),
              make_cycle_probe_splane(CycleCategory::alignment()),
              make_cycle_probe_sctdrills(CycleCategory::alignment()),
              make_cycle_probe_scinside(CycleCategory::datum()),
              make_cycle_probe_srawblock(CycleCategory::datum()),
              make_cycle_probe_sdrill(CycleCategory::datum()),
              make_cycle_probe_spin(CycleCategory::datum()),
              make_cycle_probe_spoint(CycleCategory::inspection()),
              make_cycle_probe_sdrill(CycleCategory::inspection()),
              make_cycle_probe_sline(CycleCategory::inspection()),
              make_cycle_probe_srawblock(CycleCategory::inspection()),
              make_cycle_probe_sctdrills(CycleCategory::inspection()),
              make_cycle_probe_spin(CycleCategory::inspection()),
              make_cycle_probe_scinside(CycleCategory::inspection()),
              make_cycle_probe_splane(CycleCategory::inspection()),
              make_cycle_probe_point3d(CycleCategory::inspection())};
    return true;
}

bool Roeders::output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition)
{
    // The shared writer lays out the comparisons and labels and calls back for an outcome's
    // action; the lambda captures nothing and takes what it needs from the context and entry.
    return heidenhain::write_tolerance_branch(
        writer, operation_id, cut_number, block, condition, second_condition,
        [](const heidenhain::action_context& context, const cycle::validation_entry& entry) {
            roeders::write_branch_action(context, entry.action, entry.goto_id);
        });
}

bool Roeders::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

}  // namespace probing::cnc_definition
