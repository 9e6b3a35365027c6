// Reading and writing the members of a geometry's JSON object. A missing key reads as 0.0 for
// reals, false for flags and -1 for entity ids and tags; a value of another type is read by
// the JSON library's conversions when it has one, else as missing.
#pragma once

#include "probing/geometry/base.h"
#include "probing/geometry/outline_helpers.h"
#include "probing/geometry/point.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace probing::geometry {

// An object's members looked up by name in ascending bytewise order of the names, the order
// the object keeps them in: each is found by walking on from the one found before, so that
// reading every member walks the object once. A name before the one asked for last is looked
// up in the whole object. Anything but an object has no members.
class member_cursor {
public:
    explicit member_cursor(const Json::Value& object);
    // The member, or nullptr when there is none of that name.
    const Json::Value* find(std::string_view name);

private:
    const Json::Value& object_;
    Json::Value::const_iterator at_;
    Json::Value::const_iterator end_;
    std::string_view last_;
};

double read_real(const Json::Value& object, const char* key);
// Missing keeps `fallback`.
bool read_flag(const Json::Value& object, const char* key, bool fallback = false);
std::int32_t read_integer(const Json::Value& object, const char* key, std::int32_t fallback);
// The member, or a null value when it is missing (an embedded part then keeps its defaults).
const Json::Value& read_part(const Json::Value& object, const char* key);
// The same through a cursor, the members asked for in its order.
double read_real(member_cursor& members, std::string_view key);
bool read_flag(member_cursor& members, std::string_view key, bool fallback = false);
std::int32_t read_integer(member_cursor& members, std::string_view key, std::int32_t fallback);
const Json::Value& read_part(member_cursor& members, std::string_view key);
// The reference of "cam_id" and "cam_tag" (missing: -1), rebuilt through the host lookup.
probing::cam::CamEntityRef read_entity(member_cursor& members);
// The geometry's own JSON object, for embedding it under a key.
Json::Value json_object_of(const base& geometry);
// The kind's name in UTF-8, as "type" stores it; "UndefinedGeometry" outside 0 to 17.
const std::string& stored_kind_name(std::int32_t kind);
// The frame's rotation angles about X, Y and Z in degrees as "a", "b", "c", set in `out`.
Json::Value& frame_angles_json(Json::Value& out, const utility::coordinate_system& frame);

// Where the geometries that write their members through one description put them: into the
// value to_json fills (value_members) or straight into the stored text (text_members). A
// description gives the members in the order jsoncpp keeps them, bytewise by name, so that
// both give the same bytes.
class value_members {
public:
    explicit value_members(Json::Value& object) : object_(object) {}
    void real(const char* key, double value) { object_[key] = value; }
    void integer(const char* key, std::int32_t value) { object_[key] = value; }
    void flag(const char* key, bool value) { object_[key] = value; }
    // "cam_id" and "cam_tag".
    void entity(const probing::cam::CamEntityRef& ref);
    // "type": the stored name of the kind.
    void kind(std::int32_t kind) { object_["type"] = stored_kind_name(kind); }
    void part(const char* key, const base& geometry) { object_[key] = json_object_of(geometry); }
    void frame(const char* key, const utility::coordinate_system& frame);
    // "detection": an array of {"point", "state"} objects in list order, null for none.
    void detection(const std::vector<detection_point>& list);
    // The members' objects in order, null for none.
    void members(const char* key, const member_list& list);

private:
    Json::Value& object_;
};

class text_members {
public:
    explicit text_members(json_text_writer& out) : out_(out) {}
    void real(const char* key, double value);
    void integer(const char* key, std::int32_t value);
    void flag(const char* key, bool value);
    void entity(const probing::cam::CamEntityRef& ref);
    void kind(std::int32_t kind);
    void part(const char* key, const base& geometry);
    void frame(const char* key, const utility::coordinate_system& frame);
    void detection(const std::vector<detection_point>& list);
    void members(const char* key, const member_list& list);

private:
    json_text_writer& out_;
};

}  // namespace probing::geometry
