#include "probing/geometry/json_fields.h"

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

}  // namespace probing::geometry
