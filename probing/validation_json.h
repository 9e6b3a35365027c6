// The validation blocks of a cycle object: one member per condition of the block, each
// {"action": name, "goto_id": int, "comment": text}.
#pragma once

#include <string>

namespace Json {
class Value;
}
namespace probing::cycle {
struct validation_block;
}

namespace probing {

// Each function takes the cycle object and resolves its own block key there ("validation",
// "validation_detection", "validation_tool_breakage", "goto_option"). Writers add their
// members beside what the block object holds; readers reset every entry of their conditions
// that the block object does not describe (action 0, goto id -1, empty comment). Writers
// answer true; a reader answers false when a member is not of its form (an action that is none
// of the action names, a goto id that is not an int, a comment that is not a text, an entry
// that is not an object), with the first such member named in `refusal` when given; the
// entry then takes its reset value for that member.
bool write_validation_json(Json::Value& cycle_object, const cycle::validation_block& block);
bool write_detection_validation_json(Json::Value& cycle_object, const cycle::validation_block& block);
bool write_tool_breakage_validation_json(Json::Value& cycle_object, const cycle::validation_block& block);
bool write_goto_option_json(Json::Value& cycle_object, const cycle::validation_block& block);
bool read_validation_json(const Json::Value& cycle_object, cycle::validation_block& block,
                          std::wstring* refusal = nullptr);
bool read_detection_validation_json(const Json::Value& cycle_object, cycle::validation_block& block,
                                    std::wstring* refusal = nullptr);
bool read_tool_breakage_validation_json(const Json::Value& cycle_object, cycle::validation_block& block,
                                        std::wstring* refusal = nullptr);
bool read_goto_option_json(const Json::Value& cycle_object, cycle::validation_block& block,
                           std::wstring* refusal = nullptr);

// The action code of an action name, exact and case-sensitive; -1 for any other text.
int action_from_name(const std::wstring& name);

}  // namespace probing
