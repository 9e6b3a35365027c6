/*
 * Converts the probe tool record to and from a JSON object. load_tool_json parses the whole text,
 * finds the member named by the record's tag and passes it to from_json. Number fields that are
 * absent or of the wrong type keep the value the record had before, while id, name and the stored
 * effective radius are always replaced.
 */
#include "probing/tool_json.h"

#include "cam/probing_cam_tool.h"
#include "probing/json_text.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

namespace {

void read_int(const Json::Value& object, const char* key, int& field)
{
    if (object.isMember(key) && object[key].isInt())
        field = object[key].asInt();
}

void read_real(const Json::Value& object, const char* key, double& field)
{
    if (object.isMember(key) && object[key].isNumeric())
        field = object[key].asDouble();
}

}  // namespace

bool probing_cam_tool::to_json(Json::Value& object) const
{
    object["id"] = utility::wstring_to_string(id.ToString(), CP_UTF8);
    object["tool_number"] = tool_number;
    object["head_number"] = head_number;
    object["diameter_offset_number"] = diameter_offset_number;
    object["length_offset_number"] = length_offset_number;
    object["diameter"] = diameter;
    object["corner_radius"] = corner_radius;
    // The method's result is written, so a radius derived on saving comes back as a stored one on
    // loading.
    object["effective_radius"] = effective_radius();
    object["feedrate_transitioning"] = feedrate_transitioning;
    object["feedrate_measuring"] = feedrate_measuring;
    object["spindle_dir"] = spindle_direction;
    object["clockwise_spindle_dir"] = spindle_direction == 0;
    object["name"] = utility::wstring_to_string(name, CP_UTF8);
    return true;
}

bool probing_cam_tool::from_json(const Json::Value& object)
{
    const auto text = [&object](const char* key) {
        // Anything but a string reads as empty text, so an old id or name does not survive the
        // read.
        return object.isMember(key) && object[key].isString() ? utility::to_wstring(object[key].asString(), CP_UTF8)
                                                              : std::wstring();
    };
    id = Hvn::Tool::TlID(text("id"));
    read_int(object, "tool_number", tool_number);
    read_int(object, "head_number", head_number);
    read_int(object, "diameter_offset_number", diameter_offset_number);
    read_int(object, "length_offset_number", length_offset_number);
    read_real(object, "diameter", diameter);
    read_real(object, "corner_radius", corner_radius);
    // The effective radius is what the cycles use; both members stay as they were read.
    stored_effective_radius.reset();
    if (object.isMember("effective_radius") && object["effective_radius"].isNumeric())
        stored_effective_radius = object["effective_radius"].asDouble();
    read_real(object, "feedrate_transitioning", feedrate_transitioning);
    read_real(object, "feedrate_measuring", feedrate_measuring);
    read_int(object, "spindle_dir", spindle_direction);
    bool clockwise = spindle_direction == 0;
    if (object.isMember("clockwise_spindle_dir") && object["clockwise_spindle_dir"].isBool())
        clockwise = object["clockwise_spindle_dir"].asBool();
    // The boolean wins over the number and the result is folded to 0 or 1: "spindle_dir" 0 with a
    // false boolean gives 1, and "spindle_dir" 3 with no boolean also gives 1.
    spindle_direction = clockwise ? 0 : 1;
    name = text("name");
    return true;
}

namespace probing {

bool load_tool_json(const std::vector<char>& buffer, probing_cam_tool& tool)
{
    Json::Value root;
    if (buffer.empty() || !parse_json_text(buffer, root))
        return false;
    // The object test comes first because isMember may only be asked of an object or null; a root
    // array would fail there.
    if (!root.isObject() || !root.isMember(tool.tag))
        return false;
    return tool.from_json(root[tool.tag]);
}

}  // namespace probing
