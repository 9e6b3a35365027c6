/*
 * Edits an operation's cycles, held in a map by cut number, and registers their results with the
 * application's variable registry. Adding, duplicating and resetting all pass through
 * insert_cycle, which stamps the operation id and cut on a cycle before the registry sees it. Tool
 * and work type changes reach the operation and its current cycle, not the other cycles. Without
 * an application the registry steps are skipped and the map is edited all the same.
 */
#include "operations/probing_operation.h"

#include "app/application.h"
#include "app/cycle_menu.h"
#include "app/translator.h"
#include "cam/holders.h"
#include "cam/host_planes.h"
#include "cam/host_tools.h"
#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "probing/result_without_variable.h"

#include <torvane/temp_graphics.h>

#include <cmath>

namespace probing {

namespace {

constexpr int mill_turn_member_cut = 1000;

cnc_definition_ptr application_controller()
{
    return probing_app() ? probing_app()->controller : nullptr;
}

int application_kind() { return probing_app() ? probing_app()->kind : 0; }

}  // namespace

void clear_temporary_graphics()
{
    GrTempRemoveAll();
    RepaintGraphics(false);
}

void bind_variable_registry(VariableRegistry& registry, const probe_cycle& cycle)
{
    const auto definition = cycle.cnc_definition();
    // For the same controller the ranges stay as they are; rebuilding them on each call would
    // reset active_range as well.
    if (!definition || definition->id == registry.controller_id)
        return;
    registry.ranges.clear();
    registry.active_range = -1;
    registry.prefix = definition->variable_prefix;
    registry.suffix = definition->variable_suffix;
    registry.add_ranges({definition->variable_ranges.begin(), definition->variable_ranges.end()});
    registry.controller_id = definition->id;
}

void name_cycle_variables(VariableRegistry& registry, const probe_cycle& cycle)
{
    std::vector<std::wstring> texts;
    // An optional text that is switched off reserves nothing, while a required one counts whatever
    // its enabled flag says. Texts are passed on unfiltered, whether or not they name a variable.
    for (const auto& parameter : cycle.parameters)
        if (parameter->value.is_string() && (!parameter->optional || parameter->enabled))
            texts.push_back(parameter->value.to_wstring());
    registry.name_variables(cycle.operation_id(), cycle.cut_number, texts);
}

void hold_cycle_results(VariableRegistry& registry, const probe_cycle& cycle)
{
    // The order matters: binding may replace the ranges, and the cycle's own names must be known
    // before its results are added.
    bind_variable_registry(registry, cycle);
    name_cycle_variables(registry, cycle);
    for (const auto& result : results_writing_line(cycle))
        registry.add(result);
}

operation::preview_marker::~preview_marker()
{
    if (shown)
        clear_temporary_graphics();
}

operation::operation(int host_id) : cam_operation(host_id) {}

operation::~operation()
{
    preview.reset();
    cycles.clear();
}

operation::cycle_ptr operation::current_cycle() const { return cycle_at(current_cut); }

operation::cycle_ptr operation::cycle_at(int cut) const
{
    const auto found = cycles.find(cut);
    // A cut without a cycle gives null, as does the current cut -1 of an operation that has no
    // cycles.
    return found == cycles.end() ? nullptr : found->second;
}

void operation::set_current_cut(int cut) { current_cut = cut; }

void operation::stamp(probe_cycle& cycle, int cut) const
{
    cycle.operation_id_ = id;
    cycle.cut_number = cut;
    // Results carry ids of their own, so those of a duplicated cycle have to be stamped along with
    // it.
    for (const auto& result : cycle.measurement_results) {
        result->operation_id = id;
        result->cut_number = cut;
    }
}

void operation::advance_next_cut()
{
    ++next_cut;
    if (next_cut == mill_turn_member_cut)
        ++next_cut;
}

void operation::insert_cycle(cycle_ptr cycle)
{
    if (!cycle)
        return;
    // Only a cycle put into an empty map names the operation; later ones leave the name alone.
    if (cycles.empty())
        name = translate(cycle->full_name());
    cycles[next_cut] = cycle;
    // Must come before the registration below, which reads the operation id and cut number from
    // the cycle.
    stamp(*cycle, next_cut);
    if (ProbingApplication* app = probing_app())
        hold_cycle_results(app->variables, *cycle);
    current_cut = next_cut;
    advance_next_cut();
    modified = true;
}

void operation::add_cycle()
{
    if (const cycle_ptr current = current_cycle()) {
        insert_cycle(current->clone());
        return;
    }
    // Cycles exist but the current cut names none of them: there is nothing to duplicate, and the
    // menu is only for an empty operation.
    if (!cycles.empty())
        return;
    std::wstring definition_id, cycle_id;
    if (!pick_cycle_in_menu(definition_id, cycle_id))
        return;
    std::shared_ptr<probe_cycle> made;
    create_cycle(application_controller(), made, definition_id, cycle_id, application_kind());
    insert_cycle(made);
}

void operation::remove_cycle(int cut)
{
    if (ProbingApplication* app = probing_app())
        app->variables.remove_cycle(id, cut);
    // The last cycle is replaced by a new one of its kind instead of leaving the operation empty.
    if (cycles.size() == 1) {
        reset_cycles();
        return;
    }
    cycles.erase(cut);
    // The next higher cut becomes current, or the highest one left: with cuts 1, 2 and 4, removing
    // a current 2 selects 4, and removing a current 4 selects 2. next_cut is not lowered, so a
    // freed number is not given out again here.
    if (cut == current_cut && !cycles.empty()) {
        const auto above = cycles.upper_bound(cut);
        current_cut = above != cycles.end() ? above->first : cycles.rbegin()->first;
    }
    update_preview();
    modified = true;
}

void operation::reset_cycles()
{
    if (cycles.empty())
        return;
    // This refers to a cycle the map holds, so what the new cycle needs is copied out before the
    // map is cleared.
    const probe_cycle& first = *cycles.begin()->second;
    const std::wstring cycle_id = first.id;
    const auto extension = first.extension();
    const std::wstring extension_name = extension ? extension->id() : std::wstring();
    const int kind = first.app_type;
    cycles.clear();
    current_cut = -1;
    std::shared_ptr<probe_cycle> made;
    create_cycle(application_controller(), made, extension_name, cycle_id, kind);
    // The new cycle takes the next number, not the old one: a lone cycle at cut 1 with next_cut 2
    // comes back at cut 2. If none was made, the operation stays empty with current cut -1.
    if (made) {
        insert_cycle(made);
        current_cut = cycles.rbegin()->first;
        fresh = true;
    }
    update_preview();
    modified = true;
}

mill_turn_values operation::get_mill_turn_values() const { return mill_turn; }

void operation::set_work_type(int work_type)
{
    mill_turn.work_type = work_type;
    if (const cycle_ptr current = current_cycle())
        current->millturn_worktype = work_type;
    modified = true;
}

bool operation::check_work_type()
{
    const cycle_ptr current = current_cycle();
    if (!current)
        return true;
    const utility::coordinate_system plane = cam::GetPlaneCoordinateSystem(current->plane_id_);
    const int work_type = mill_turn.work_type;
    // True unless the axis is parallel to world X, in either direction: a component of -1 gives 0
    // and passes, while 0.7071 for a 45 degree tilt gives about 0.29 and fails.
    const auto off_world_x = [](double component) { return std::abs(std::abs(component) - 1.0) >= 1e-9; };
    // Work types 1 and 3 need the plane's Z axis along world X, type 4 its X axis; other types
    // accept any plane.
    const bool fails = ((work_type == 1 || work_type == 3) && off_world_x(plane.z_axis().x())) ||
                       (work_type == 4 && off_world_x(plane.x_axis().x()));
    if (!fails)
        return true;
    show_message_box(translate(L"Worktype issue"),
                     translate(L"Invalid worktype for selected toolplane, defaults to plane rotation."),
                     MB_OK | MB_ICONERROR);
    // Type 5 has no axis condition above, so the next check passes; the change also reaches the
    // current cycle and marks the operation modified.
    set_work_type(5);
    return false;
}

void operation::SetTool(const probing_cam_tool& new_tool)
{
    if (const cycle_ptr current = current_cycle())
        current->set_operation_tool(new_tool);
    cam_operation::SetTool(new_tool);
    // Comes last, so that the preview is redrawn once both the cycle and the operation have the
    // new tool.
    update_preview();
}

void operation::Delete()
{
    if (ProbingApplication* app = probing_app())
        app->variables.remove_operation(id);
    cam_operation::Delete();
}

}  // namespace probing
