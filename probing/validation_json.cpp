/*
 * Translates validation entries between a cycle's validation_block and its JSON object. Four
 * layouts name a block key and the condition codes stored under it, and each public function
 * passes its layout to one shared writer or reader. The reader checks an entry strictly to report
 * what is wrong, then reads it leniently so that every entry of the layout ends up set.
 * action_from_name inverts the names the writer uses, which keeps both directions in step.
 */
#include "probing/validation_json.h"

#include "probing/cycle/validation_block.h"
#include "probing/json_text.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <vector>

namespace probing {

namespace {

// The condition codes serve twice: as indexes into block.entries and, through
// validation_type_name, as the member names in the JSON object.
struct block_layout {
    const char* key;
    std::vector<int> conditions;
};

// Across the four layouts each code from 0 to 7 occurs once, so reading one block leaves the
// entries of the others untouched. A new code needs a place in a layout and an entry in the block.
const block_layout validation_layout{"validation", {0, 1, 2}};
const block_layout detection_layout{"validation_detection", {3, 4}};
const block_layout tool_breakage_layout{"validation_tool_breakage", {6, 7}};
const block_layout goto_option_layout{"goto_option", {5}};

bool write_conditions(Json::Value& cycle_object, const cycle::validation_block& block, const block_layout& layout)
{
    // Non-const access creates the block object when it is missing and otherwise returns the
    // existing one, whose unrelated members stay.
    Json::Value& object = cycle_object[layout.key];
    for (const int condition : layout.conditions) {
        const cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(condition)];
        Json::Value& member = object[utility::to_utf8(cycle::validation_type_name(condition))];
        // The entry is replaced as a whole, so members left from an earlier write do not linger in
        // it.
        member = Json::Value(Json::objectValue);
        member["action"] = utility::to_utf8(cycle::action_name(entry.action));
        member["goto_id"] = entry.goto_id;
        member["comment"] = utility::to_utf8(entry.comment);
    }
    return true;
}

// The first member of the entry that is not of its form, named with what it holds; empty
// when the entry reads whole. A member left out (or null) takes its reset value.
std::wstring refused_member(const Json::Value& member, const std::wstring& condition)
{
    if (member.isNull())
        return {};
    if (!member.isObject())
        return utility::format(L"the stored validation \"%s\" holds %s, not an object", condition,
                               held_json_text(member));
    const Json::Value& action = member["action"];
    // isString has to come before asString, which would turn a number into text or throw for an
    // object. A numeric action such as 1 is refused here, as is "stop" in lower case.
    if (!action.isNull() && !(action.isString() && action_from_name(utility::to_wstring(action.asString(), CP_UTF8)) >= 0))
        return utility::format(L"the stored action %s of the validation \"%s\" is none of \"Continue\", \"Stop\", "
                               L"\"GotoGroup\", \"GotoOperation\", \"GotoEnd\" and \"ManualEntry\"",
                               held_json_text(action), condition);
    const Json::Value& goto_id = member["goto_id"];
    if (!goto_id.isNull() && !goto_id.isInt())
        return utility::format(L"the stored goto id %s of the validation \"%s\" is not a whole number",
                               held_json_text(goto_id), condition);
    const Json::Value& comment = member["comment"];
    if (!comment.isNull() && !comment.isString())
        return utility::format(L"the stored comment %s of the validation \"%s\" is not a text",
                               held_json_text(comment), condition);
    return {};
}

// Goes through all conditions even after a refusal, so the block is completely filled when false
// is returned. A caller may use the entries and still show the refusal.
bool read_conditions(const Json::Value& cycle_object, cycle::validation_block& block, const block_layout& layout,
                     std::wstring* refusal)
{
    // Looking up a key in a value such as an array or a number would throw, so a cycle value that
    // is no object is treated as having no block.
    const Json::Value& object = cycle_object.isObject() ? cycle_object[layout.key] : Json::Value::nullSingleton();
    bool whole = true;
    for (const int condition : layout.conditions) {
        const std::wstring name = cycle::validation_type_name(condition);
        const Json::Value& member = utility::json_member(object, utility::to_utf8(name).c_str());
        if (std::wstring refused = refused_member(member, name); !refused.empty()) {
            // `whole` is still true only at the first refusal, which keeps later ones from
            // overwriting its text.
            if (whole && refusal)
                *refusal = std::move(refused);
            whole = false;
        }
        // Each member is judged on its own: an entry with action "Stop" and goto_id "x" keeps the
        // Stop action, gets goto id -1 and makes the reader answer false.
        const auto text = [&member](const char* key) {
            const Json::Value& value = utility::json_member(member, key);
            return value.isString() ? utility::to_wstring(value.asString(), CP_UTF8) : std::wstring();
        };
        cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(condition)];
        // An unknown or missing name gives -1, which is lifted to 0 so that the entry holds a
        // valid action code.
        entry.action = std::max(action_from_name(text("action")), 0);
        const Json::Value& goto_id = utility::json_member(member, "goto_id");
        entry.goto_id = goto_id.isInt() ? goto_id.asInt() : -1;
        entry.comment = text("comment");
    }
    return whole;
}

}  // namespace

bool write_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, validation_layout);
}

bool write_detection_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, detection_layout);
}

bool write_tool_breakage_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, tool_breakage_layout);
}

// This block holds the single condition 5, yet it is nested under its condition name like the
// larger blocks.
bool write_goto_option_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, goto_option_layout);
}

bool read_validation_json(const Json::Value& cycle_object, cycle::validation_block& block, std::wstring* refusal)
{
    return read_conditions(cycle_object, block, validation_layout, refusal);
}

bool read_detection_validation_json(const Json::Value& cycle_object, cycle::validation_block& block, std::wstring* refusal)
{
    return read_conditions(cycle_object, block, detection_layout, refusal);
}

bool read_tool_breakage_validation_json(const Json::Value& cycle_object, cycle::validation_block& block, std::wstring* refusal)
{
    return read_conditions(cycle_object, block, tool_breakage_layout, refusal);
}

bool read_goto_option_json(const Json::Value& cycle_object, cycle::validation_block& block, std::wstring* refusal)
{
    return read_conditions(cycle_object, block, goto_option_layout, refusal);
}

int action_from_name(const std::wstring& name)
{
    // The table is built once, on the first call, from the names that action_name gives for codes
    // 0 to 5. A further action code needs this bound raised, or its written name will be refused
    // on reading.
    static const std::map<std::wstring, int> codes = [] {
        std::map<std::wstring, int> table;
        for (int action = 0; action <= 5; ++action)
            table.emplace(cycle::action_name(action), action);
        return table;
    }();
    const auto found = codes.find(name);
    return found == codes.end() ? -1 : found->second;
}

}  // namespace probing
