/*
 * Reads typed members out of JSON objects and writes geometry members either into a JSON value or
 * directly as text. The plain and the cursor readers differ only in how they look a member up;
 * both pass the result to the same conversion helpers, so their fallbacks agree. On the writing
 * side, text_members emits in call order, so its callers must supply the names already sorted.
 */
#include "probing/geometry/json_fields.h"

#include "probing/geometry/detection_json.h"
#include "probing/geometry/kind.h"
#include "probing/json_text.h"
#include "utility/text.h"

namespace probing::geometry {
namespace {

// The type is tested first because the library's find rejects arrays and scalars. The result
// points into the object.
const Json::Value* member(const Json::Value& object, std::string_view key)
{
    return object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
}

// The test guards asDouble, which throws on strings, arrays and objects. True reads as 1.0, and
// the text "2.5" as 0.0.
double real_of(const Json::Value* value)
{
    return value && value->isConvertibleTo(Json::realValue) ? value->asDouble() : 0.0;
}

// An explicit null reads as false even when the fallback is true; a missing member or a string
// gives the fallback.
bool flag_of(const Json::Value* value, bool fallback)
{
    return value && (value->isBool() || value->isNumeric() || value->isNull()) ? value->asBool() : fallback;
}

// A number outside the int range gives the fallback instead of throwing. 2.7 is cut to 2, and null
// reads as 0, not as the fallback.
std::int32_t integer_of(const Json::Value* value, std::int32_t fallback)
{
    return value && value->isConvertibleTo(Json::intValue) ? value->asInt() : fallback;
}

// The library's static null value stands in for a missing member, so the returned reference never
// dangles on a temporary.
const Json::Value& part_of(const Json::Value* value) { return value ? *value : Json::Value::nullSingleton(); }

std::string_view name_at(const Json::Value::const_iterator& at)
{
    const char* end = nullptr;
    const char* name = at.memberName(&end);
    return {name, static_cast<std::size_t>(end - name)};
}

}  // namespace

// An array also has iterators, so a non-object starts at its end. The object is held by reference
// and must outlive the cursor.
member_cursor::member_cursor(const Json::Value& object)
    : object_(object), at_(object.isObject() ? object.begin() : object.end()), end_(object.end())
{
}

const Json::Value* member_cursor::find(std::string_view name)
{
    if (name < last_)
        return member(object_, name);
    // This is a view of the caller's characters, which must still exist at the next call; string
    // literals do.
    last_ = name;
    for (; at_ != end_; ++at_) {
        const std::string_view current = name_at(at_);
        if (current == name)
            return &*at_;
        // The cursor stays on the larger name. With members "a" and "c", asking for "b" stops at
        // "c" and returns nothing, and asking for "c" next finds it at once.
        if (name < current)
            return nullptr;
    }
    return nullptr;
}

double read_real(const Json::Value& object, const char* key) { return real_of(member(object, key)); }

bool read_flag(const Json::Value& object, const char* key, bool fallback)
{
    return flag_of(member(object, key), fallback);
}

std::int32_t read_integer(const Json::Value& object, const char* key, std::int32_t fallback)
{
    return integer_of(member(object, key), fallback);
}

const Json::Value& read_part(const Json::Value& object, const char* key) { return part_of(member(object, key)); }

double read_real(member_cursor& members, std::string_view key) { return real_of(members.find(key)); }

bool read_flag(member_cursor& members, std::string_view key, bool fallback)
{
    return flag_of(members.find(key), fallback);
}

std::int32_t read_integer(member_cursor& members, std::string_view key, std::int32_t fallback)
{
    return integer_of(members.find(key), fallback);
}

const Json::Value& read_part(member_cursor& members, std::string_view key) { return part_of(members.find(key)); }

probing::cam::CamEntityRef read_entity(member_cursor& members)
{
    // Separate statements fix the lookup order, id before tag, which keeps the cursor moving
    // forward; the order of evaluating call arguments is unspecified.
    const std::int32_t id = read_integer(members, "cam_id", -1);
    const std::int32_t tag = read_integer(members, "cam_tag", -1);
    return probing::cam::CamEntityRef(id, tag);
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
    // Slot 0 holds the name for -1, so kind 4 is at index 5 and out-of-range kinds share slot 0.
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

void value_members::entity(const probing::cam::CamEntityRef& ref)
{
    integer("cam_id", ref.cam_id);
    integer("cam_tag", ref.cam_tag);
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

void text_members::entity(const probing::cam::CamEntityRef& ref)
{
    integer("cam_id", ref.cam_id);
    integer("cam_tag", ref.cam_tag);
}

void text_members::kind(std::int32_t kind)
{
    out_.key("type");
    out_.text(stored_kind_name(kind));
}

// The part writes itself into the same writer, without the temporary JSON value that value_members
// builds.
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
    // Null rather than an empty array, to match detection_to_json.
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
    // Pointers are dereferenced directly, so the list must not hold empty ones.
    for (const auto& member : list)
        member->write_json(out_);
    out_.end_array();
}

}  // namespace probing::geometry
