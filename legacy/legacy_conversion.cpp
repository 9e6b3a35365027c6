/*
 * Converts the JSON of an old operation, one member per data file, into the current form.
 * convert_legacy_operation checks each entry and reads its header, and convert_legacy_cycle_data
 * picks a cycle map by the old control name and adds plane, tool, log id and validation. Only then
 * does split_legacy_control_name replace the old name by controller and extension, because the
 * lookups before it need the old name. A refused entry does not stop the others: the result
 * becomes false and the refusal text keeps the first reason.
 */
#include "legacy/legacy_conversion.h"

#include "cam/host_tools.h"
#include "legacy/legacy_cycle_maps.h"
#include "probing/json_text.h"
#include "utility/format.h"
#include "utility/text.h"

namespace legacy {

namespace {

// The family of cycles that decides which conversion runs. Neither none nor toshiba has one, but
// they differ: toshiba ends the conversion of the entry's data at once, while with none the plane
// and the function data are still carried over.
enum class cycle_map { none, toshiba, heidenhain, siemens, blum, renishaw, makino, okuma };

// Ties an old control name to its cycle map and to its current names; several controls may share
// one map.
struct control_row {
    const char* old_name;
    cycle_map map;
    const char* controller;
    const char* extension;  // null: the extension is left as it stands
};

// Names must match exactly. "Fanuc_Blum" runs the Blum map and then becomes controller "Fanuc"
// with extension "Blum". Where the extension is null, as for Heidenhain, whose map is handed the
// extension, the value it has after the map ran is kept.
constexpr control_row control_rows[] = {
    {"Heidenhain", cycle_map::heidenhain, "Heidenhain", nullptr},
    {"Siemens", cycle_map::siemens, "Siemens", nullptr},
    {"Fanuc_Blum", cycle_map::blum, "Fanuc", "Blum"},
    {"Fanuc_Renishaw", cycle_map::renishaw, "Fanuc", "Renishaw"},
    {"Mazak_Renishaw", cycle_map::renishaw, "Mazak", "Renishaw"},
    {"Haas_Renishaw", cycle_map::renishaw, "Haas", "Renishaw"},
    {"Brother_Renishaw", cycle_map::renishaw, "Brother", "Renishaw"},
    {"Doosan_Renishaw", cycle_map::renishaw, "Doosan", "Renishaw"},
    {"Matsuura_Renishaw", cycle_map::renishaw, "Matsuura", "Renishaw"},
    {"Makino", cycle_map::makino, "Makino", nullptr},
    {"Okuma_Renishaw", cycle_map::okuma, "Okuma", nullptr},
    {"Toshiba", cycle_map::toshiba, "Toshiba", nullptr},
    {"Roeders", cycle_map::none, "Roeders", nullptr},
};

const control_row* find_control(const std::string& name)
{
    for (const control_row& row : control_rows)
        if (name == row.old_name)
            return &row;
    return nullptr;
}

// Old strategy number → measure type key.
constexpr const char* strategy_keys[] = {
    "undefined",      "point_tool_axis", "point_one_axis",        "point_at_angle",           "edge_one_axis",
    "ridge_id",       "ridge_od",        "ridge_id_at_angle",     "ridge_od_at_angle",        "corner_id",
    "corner_od",      "rectangle_id",    "rectangle_od",          "circle_id",                "circle_od",
    "bolt_hole_3_circles_id", "intersection_4_circles_id", "circle_pair_id", "circle_pair_od", "plane_3_points",
    "corner_id",      "corner_od",       "surface_point",         "pcd_id",                   "pcd_od",
};

// The index is the old action number, so the order must not change: 2 is "GotoGroup".
constexpr const char* action_texts[] = {"Continue", "Stop", "GotoGroup", "GotoOperation", "GotoEnd", "ManualEntry"};

// Hands each map just what it needs: the Renishaw map also gets the control name, since six
// controls share it. False means that no current cycle came out.
bool run_map(cycle_map map, const std::string& control_name, std::string& extension, std::string& cycle_id,
             const Json::Value& old_data, Json::Value& new_data)
{
    switch (map) {
    case cycle_map::heidenhain: return convert_legacy_heidenhain_cycle(extension, cycle_id, old_data, new_data);
    case cycle_map::siemens: return convert_legacy_siemens_cycle(cycle_id, old_data, new_data);
    case cycle_map::blum: return convert_legacy_blum_cycle(cycle_id, old_data, new_data);
    case cycle_map::renishaw: return convert_legacy_renishaw_cycle(control_name, cycle_id, old_data, new_data);
    case cycle_map::makino: return convert_legacy_makino_cycle(cycle_id, old_data, new_data);
    case cycle_map::okuma: return convert_legacy_okuma_cycle(cycle_id, old_data, new_data);
    case cycle_map::none:
    case cycle_map::toshiba: break;
    }
    return false;
}

// Old data name a tool by its slot, current data by its id. The first collected tool in the slot
// wins; when there is none the result is the text of the empty id, not an error. The answer
// therefore depends on the tools present at the time of the conversion.
std::string tool_text_of_slot(int slot)
{
    Hvn::Tool::TlID id = Hvn::Tool::TlID::EmptyID;
    for (const probing_cam_tool& tool : probing::cam::CollectTools({}))
        if (tool.slot == slot) {
            id = tool.id;
            break;
        }
    return utility::to_utf8(id.ToString());
}

// Writes all three entries, even for keys the old data lack: those get action 0, "Continue", and
// the target -1.
void convert_validation(const Json::Value& functions, Json::Value& new_data)
{
    struct entry {
        const char* name;
        const char* action_key;
        const char* label_key;
    };
    constexpr entry entries[] = {
        {"Scrap", "ValidateScrapType", "ValidateScrapLabel"},
        {"ReMachining", "ValidateRemachiningType", "ValidateRemachiningLabel"},
        {"WithinTolerance", "ValidateWithinType", "ValidateWithinLabel"},
    };
    // Becomes true when an action is not 0. With ValidateScrapType 1 and nothing else, Scrap gets
    // "Stop", the other two "Continue", and the validation is switched on. An unknown number such
    // as 9 counts as acting too.
    bool acts = false;
    for (const entry& e : entries) {
        const int action = functions.get(e.action_key, 0).asInt();
        const int target = functions.get(e.label_key, -1).asInt();
        Json::Value& member = new_data["validation"][e.name];
        member["action"] = legacy_action_text(action);
        member["goto_id"] = target;
        acts = acts || action != 0;
    }
    // The old form has no switch for its actions: one that does anything but continue switches
    // the validation on, as the old program ran it.
    if (acts)
        new_data["validation"]["expanded"] = true;
}

}  // namespace

// A number outside the table gives "undefined". Different numbers can share a key, as 9 and 20
// both give "corner_id", so the old number cannot be derived from the key.
const char* legacy_strategy_key(int old_strategy)
{
    const bool known = old_strategy >= 0 && old_strategy < static_cast<int>(std::size(strategy_keys));
    return known ? strategy_keys[old_strategy] : strategy_keys[0];
}

// An unknown number gets a text of its own, so that it is not mistaken for "Continue".
const char* legacy_action_text(int action)
{
    const bool known = action >= 0 && action < static_cast<int>(std::size(action_texts));
    return known ? action_texts[action] : "UnknownAction";
}

// Changes both arguments in place. An unknown name returns false and leaves both as they were, so
// convert_legacy_operation then stores the old name as the controller.
bool split_legacy_control_name(std::string& control_name, std::string& extension)
{
    const control_row* row = find_control(control_name);
    if (row == nullptr)
        return false;
    control_name = row->controller;
    if (row->extension != nullptr)
        extension = row->extension;
    return true;
}

// The result tells only whether the map found a cycle. Except for Toshiba, the plane and function
// data are filled in even when it is false.
bool convert_legacy_cycle_data(const std::string& control_name, std::string& extension, std::string& cycle_id,
                               const Json::Value& old_data, Json::Value& new_data)
{
    const control_row* row = find_control(control_name);
    const cycle_map map = row != nullptr ? row->map : cycle_map::none;
    if (map == cycle_map::toshiba)
        return false;
    const bool result = run_map(map, control_name, extension, cycle_id, old_data, new_data);
    if (old_data.isMember("GeometryObjects") && old_data["GeometryObjects"].isMember("PlaneID"))
        new_data["plane_id"] = old_data["GeometryObjects"]["PlaneID"].asInt();
    // Without this member neither a tool list nor a validation is written; with it, even an empty
    // one, the validation is.
    if (!old_data.isMember("FunctionObjects"))
        return result;
    const Json::Value& functions = old_data["FunctionObjects"];
    if (functions.isMember("AdjustSlot")) {
        new_data["tool_list"]["expanded"] = false;
        new_data["tool_list"]["tool"] = tool_text_of_slot(functions["AdjustSlot"].asInt());
    }
    if (functions.isMember("CustomLogID")) {
        Json::Value element;
        element["id"] = functions["CustomLogID"].asString();
        new_data["custom_log_ids"].append(element);
    }
    convert_validation(functions, new_data);
    return result;
}

// Anything but an object counts as nothing to convert and gives true. The refusal pointer may be
// null.
bool convert_legacy_operation(const Json::Value& old_operation, Json::Value& current, std::wstring* refusal)
{
    bool result = true;
    if (!old_operation.isObject())
        return result;
    for (const std::string& name : old_operation.getMemberNames()) {
        const Json::Value& old_data = old_operation[name];
        // What an entry holds is a cycle or refused: never dropped, nor given its defaults.
        std::wstring refused;
        const std::wstring file = utility::string_to_wstring(name, CP_UTF8);
        // The tests go from the outside in, because looking up a member is valid only once the
        // value is known to be an object. A missing header, a header of the wrong type and an
        // entry that is no object each get their own text.
        if (!old_data.isObject() || !old_data["CycleHeader"].isObject())
            refused = old_data.isObject() && !old_data.isMember("CycleHeader")
                          ? utility::format(L"the old data file %s holds no \"CycleHeader\", not a cycle", file)
                          : old_data.isObject()
                          ? utility::format(L"the old data file %s holds the \"CycleHeader\" %s, not an object", file,
                                            probing::held_json_text(old_data["CycleHeader"]))
                          : utility::format(L"the old data file %s holds %s, not a cycle", file,
                                            probing::held_json_text(old_data));
        else if (const Json::Value& parameters = old_data["CycleParameters"]; !parameters.isNull() && !parameters.isArray())
            refused = utility::format(L"the old data file %s holds the \"CycleParameters\" %s, not an array", file,
                                      probing::held_json_text(parameters));
        if (!refused.empty()) {
            // A result that is still true means that no entry was refused before, so this has to
            // be tested before the result is cleared.
            if (result && refusal)
                *refusal = std::move(refused);
            result = false;
            continue;
        }
        const Json::Value& header = old_data["CycleHeader"];
        Json::Value new_data(Json::objectValue);
        // A missing AppType counts as 0 and gives "cycle_probing"; any other number gives
        // "surface_probing".
        new_data["app_type"] = header.get("AppType", 0).asInt() == 0 ? "cycle_probing" : "surface_probing";
        new_data["strategy"] = legacy_strategy_key(header.get("CycleStrategy", 0).asInt());
        std::string control_name = header.get("ControlName", "").asString();
        std::string cycle_id = header.get("CycleID", "").asString();
        std::string extension;
        // Where the cycle came from, for the reader to name what it does not take.
        new_data["converted_from"]["file"] = name;
        // Recorded before the map runs, because the map gets cycle_id in a form it can change. The
        // refusal text below reads the id from the header again for the same reason.
        new_data["converted_from"]["cycle"] = cycle_id;
        if (!convert_legacy_cycle_data(control_name, extension, cycle_id, old_data, new_data)) {
            if (result && refusal)
                *refusal = utility::format(L"the old data file %s holds the cycle '%s' of the old control '%s', which "
                                           L"converts to no current cycle",
                                           file, utility::to_wstring(header.get("CycleID", "").asString(), CP_UTF8),
                                           utility::to_wstring(header.get("ControlName", "").asString(), CP_UTF8));
            // Unlike an entry refused above, this one goes on and is still stored in current, with
            // its names and what else could be converted.
            result = false;
        }
        // From here on the name is the current one: "Haas_Renishaw" is stored as "Haas" with the
        // extension "Renishaw".
        split_legacy_control_name(control_name, extension);
        new_data["cnc_definition"] = control_name;
        new_data["subcontrol"] = header.get("ControlSubname", "").asString();
        new_data["control_version"] = header.get("ControlVersion", "").asString();
        new_data["extension"] = extension;
        current[name] = new_data;
    }
    return result;
}

}  // namespace legacy
