/*
 * Turns mill assemblies, lathe tools and ILTool objects into probing_cam_tool records and gathers
 * them into one sorted list. Each converter fills a default record and returns it untouched when
 * its tool cannot be used; for lathe and ILTool records CollectTools recognises that by the empty
 * id and drops them. FindToolByNumber searches the same list, so its answer depends on the sort
 * order.
 */
#include "cam/host_tools.h"

#include "app/application.h"
#include "cam/machine_group.h"

#include <torvane/tool_system.h>

#include <algorithm>

namespace probing::cam {
namespace {

using namespace Hvn::Tool;

bool listed(const std::vector<int>& types, int type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Serves all three converters, which pass their tool as a TlTool; offsets, feed rates and sizes
// differ by tool sort and are filled by the converters themselves.
void take_tool_numbers(probing_cam_tool& record, const TlTool& tool)
{
    record.name = tool.GetName();
    record.slot = tool.GetSlot();
    record.tool_number = tool.GetToolNumber();
    record.head_number = tool.GetToolStation();
}

}  // namespace

std::shared_ptr<TlAssembly> FindAssembly(const TlID& id)
{
    const TlMgr* manager = GetTlMgr();
    // A missing manager and an unknown id both end in null, so callers need only one check.
    if (manager == nullptr)
        return nullptr;
    const auto assembly = manager->Find<TlAssembly>(id);
    return assembly ? assembly->Clone() : nullptr;
}

probing_cam_tool MakeToolFromAssembly(const std::shared_ptr<TlAssembly>& assembly)
{
    probing_cam_tool record;
    if (!assembly || !assembly->GetMillTool())
        return record;
    const TlToolMill& tool = *assembly->GetMillTool();
    take_tool_numbers(record, tool);
    record.diameter = tool.GetOverallDiameter();
    record.corner_radius = tool.GetCornerRadius();
    record.feedrate_measuring = tool.GetOpParams().GetFeedRate();
    record.feedrate_transitioning = tool.GetOpParams().GetPlungeRate();
    record.spindle_direction = tool.GetSpindleDir();
    record.length_offset_number = tool.GetLengthOffsetNum();
    record.diameter_offset_number = tool.GetDiameterOffsetNum();
    record.id = assembly->GetID();
    // 2 is written for assemblies only; both lathe converters write 1.
    record.tool_kind = 2;
    return record;
}

probing_cam_tool MakeToolFromLatheTool(const std::shared_ptr<TlToolLathe>& tool)
{
    probing_cam_tool record;
    if (!tool || !tool->GetMainHolder())
        return record;
    const int type = tool->GetMainHolder()->GetType();
    const bool by_circle = type == 0 || type == 3 || type == 50 || type == 53;
    const bool by_width = type == 2 || type == 52;
    // A holder of type 53 whose insert has an inscribed circle of 4 gives diameter 4, and type 52
    // with an insert width of 3 gives 3. Type 1 fits neither group, so the record keeps its empty
    // id and CollectTools leaves the tool out.
    if (!by_circle && !by_width)
        return record;
    // A tool without a main insert is still a usable record; only its diameter and corner radius
    // stay at their defaults.
    if (const auto& insert = tool->GetMainInsert()) {
        record.diameter = by_circle ? insert->GetICDiameter() : insert->GetWidth();
        record.corner_radius = insert->GetCornerRadius();
    }
    take_tool_numbers(record, *tool);
    record.diameter_offset_number = tool->GetToolOffsetNum();
    record.length_offset_number = tool->GetToolBackOffsetNum();
    record.feedrate_transitioning = tool->GetSlowFeedRate();
    record.feedrate_measuring = tool->GetFastFeedRate();
    record.spindle_direction = -1;
    record.tool_kind = 1;
    record.id = tool->GetID();
    return record;
}

probing_cam_tool MakeToolFromLTool(const std::shared_ptr<ILTool>& tool)
{
    probing_cam_tool record;
    if (!tool)
        return record;
    take_tool_numbers(record, *tool);
    record.diameter_offset_number = tool->GetOffsetNum();
    record.corner_radius = tool->GetCornerRadius();
    record.spindle_direction = tool->GetSpindleFlag() ? 1 : 0;
    // -1 fills the fields for which this converter reads no value, so code that calculates with
    // the diameter or feed rates has to test for it first.
    record.length_offset_number = -1;
    record.diameter = -1;
    record.feedrate_transitioning = -1;
    record.feedrate_measuring = -1;
    record.tool_kind = 1;
    record.id = tool->GetID();
    return record;
}

std::vector<probing_cam_tool> CollectTools(const std::vector<int>& types)
{
    std::vector<probing_cam_tool> tools;
    const TlMgr* manager = GetTlMgr();
    if (manager == nullptr)
        return tools;
    const Hvn::OpMgr::OpGroup* group = current_machine_group();
    // Without a current machine group the id is 0, and only assemblies whose own group number is 0
    // pass the test below.
    const int group_id = group ? group->id : 0;
    for (const TlID& id : manager->GetAssemblyIDs()) {
        const auto assembly = FindAssembly(id);
        if (!assembly || assembly->GetMachineGroup() != group_id)
            continue;
        // The mill tool is tested before its type is read; an assembly without one fails every
        // non-empty list.
        if (!types.empty() && !(assembly->GetMillTool() && listed(types, assembly->GetMillTool()->GetTvToolType())))
            continue;
        tools.push_back(MakeToolFromAssembly(assembly));
    }
    const ProbingApplication* app = probing_app();
    const bool mill_turn = app && app->mill_turn;
    if (LatheControlKind() || mill_turn)
        for (const auto& lathe_tool : manager->GetLatheTools()) {
            if (!types.empty() && !listed(types, lathe_tool->GetTvToolType()))
                continue;
            probing_cam_tool record = MakeToolFromLatheTool(lathe_tool);
            // An empty id means that MakeToolFromLatheTool met a missing holder or a holder type
            // it does not handle.
            if (record.id != TlID::EmptyID)
                tools.push_back(std::move(record));
        }
    // This pass tests no tool type, so it runs only when every type is wanted.
    if (types.empty() && mill_turn) {
        for (const auto& object : manager->GetAll()) {
            // Objects already listed by the passes above are recognised by id, which keeps a tool
            // from appearing twice.
            const bool known = std::any_of(tools.begin(), tools.end(),
                                           [&](const probing_cam_tool& t) { return t.id == object->GetID(); });
            if (known)
                continue;
            if (const auto other = manager->FindLTool(object->GetID(), false)) {
                probing_cam_tool record = MakeToolFromLTool(other);
                if (record.id != TlID::EmptyID)
                    tools.push_back(std::move(record));
            }
        }
    }
    // Tools 5 "B", 2 "A" and 5 "A" come out as 2 "A", 5 "A", 5 "B". Equal number and name keep the
    // order of the passes, assemblies first.
    std::stable_sort(tools.begin(), tools.end(), [](const probing_cam_tool& a, const probing_cam_tool& b) {
        return a.tool_number != b.tool_number ? a.tool_number < b.tool_number : a.name < b.name;
    });
    return tools;
}

// Gathers and sorts the whole list on each call. When two tools share the number, the one whose
// name sorts first is returned.
probing_cam_tool FindToolByNumber(int tool_number)
{
    for (const probing_cam_tool& tool : CollectTools({}))
        if (tool.tool_number == tool_number)
            return tool;
    return probing_cam_tool();
}

bool LatheControlKind()
{
    const ProbingApplication* app = probing_app();
    return app && (app->settings.files.kind == 2 || app->settings.files.kind == 4);
}

bool EditToolAssembly(const std::shared_ptr<TlAssembly>& assembly)
{
    return assembly != nullptr && GetToolSystem()->EditAssembly(assembly, true);
}

}  // namespace probing::cam
