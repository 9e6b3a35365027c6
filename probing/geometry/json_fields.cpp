#include "probing/geometry/json_fields.h"

#include "app/text.h"
#include "probing/geometry/detection_json.h"
#include "probing/geometry/kind.h"
#include "probing/json_text.h"

namespace probing::geometry {
namespace {

const Json::Value* member(const Json::Value& object, const char* key)
{
    return object.isObject() ? object.find(key, key + std::char_traits<char>::length(key)) : nullptr;
}

}  // namespace

double read_real(const Json::Value& object, const char* key)
{
    const Json::Value* value = member(object, key);
    return value && value->isConvertibleTo(Json::realValue) ? value->asDouble() : 0.0;
}

bool read_flag(const Json::Value& object, const char* key, bool fallback)
{
    const Json::Value* value = member(object, key);
    return value && (value->isBool() || value->isNumeric() || value->isNull()) ? value->asBool() : fallback;
}

std::int32_t read_integer(const Json::Value& object, const char* key, std::int32_t fallback)
{
    const Json::Value* value = member(object, key);
    return value && value->isConvertibleTo(Json::intValue) ? value->asInt() : fallback;
}

const Json::Value& read_part(const Json::Value& object, const char* key)
{
    const Json::Value* value = member(object, key);
    return value ? *value : Json::Value::nullSingleton();
}

Json::Value json_object_of(const base& geometry)
{
    Json::Value out(Json::objectValue);
    geometry.to_json(out);
    return out;
}

// The names are converted once.
const std::string& stored_kind_name(std::int32_t kind)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::int32_t each = -1; each < geometry_kind_count; ++each)
            all.push_back(utility::to_utf8(geometry_kind_name(each)));
        return all;
    }();
    return names[kind < 0 || kind >= geometry_kind_count ? 0 : static_cast<std::size_t>(kind) + 1];
}

Json::Value& frame_angles_json(Json::Value& out, const utility::coordinate_system& frame)
{
    const utility::vector_3d angles = frame.rotation_angles();
    out["a"] = angles.x();
    out["b"] = angles.y();
    out["c"] = angles.z();
    return out;
}

void value_members::frame(const char* key, const utility::coordinate_system& frame)
{
    Json::Value angles(Json::objectValue);
    object_[key] = frame_angles_json(angles, frame);
}

void value_members::detection(const std::vector<detection_point>& list)
{
    object_["detection"] = detection_to_json(list);
}

void value_members::members(const char* key, const member_list& list) { object_[key] = members_to_json(list); }

void text_members::real(const char* key, double value)
{
    out_.key(key);
    out_.real(value);
}

void text_members::integer(const char* key, std::int32_t value)
{
    out_.key(key);
    out_.integer(value);
}

void text_members::flag(const char* key, bool value)
{
    out_.key(key);
    out_.flag(value);
}

void text_members::kind(std::int32_t kind)
{
    out_.key("type");
    out_.text(stored_kind_name(kind));
}

void text_members::part(const char* key, const base& geometry)
{
    out_.key(key);
    geometry.write_json(out_);
}

// As frame_angles_json sets them.
void text_members::frame(const char* key, const utility::coordinate_system& frame)
{
    const utility::vector_3d angles = frame.rotation_angles();
    out_.key(key);
    out_.begin_object();
    real("a", angles.x());
    real("b", angles.y());
    real("c", angles.z());
    out_.end_object();
}

void text_members::detection(const std::vector<detection_point>& list)
{
    out_.key("detection");
    if (list.empty()) {
        out_.null();
        return;
    }
    out_.begin_array();
    for (const detection_point& entry : list) {
        out_.begin_object();
        part("point", entry.position);
        integer("state", entry.state);
        out_.end_object();
    }
    out_.end_array();
}

void text_members::members(const char* key, const member_list& list)
{
    out_.key(key);
    if (list.empty()) {
        out_.null();
        return;
    }
    out_.begin_array();
    for (const auto& member : list)
        member->write_json(out_);
    out_.end_array();
}

}  // namespace probing::geometry
