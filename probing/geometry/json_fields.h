// Reading and writing the members of a geometry's JSON object. A missing key reads as 0.0 for
// reals, false for flags and -1 for entity ids and tags; a value of another type is read by
// the JSON library's conversions when it has one, else as missing.
#pragma once

#include "probing/geometry/base.h"

#include <json/value.h>

#include <cstdint>

namespace probing::geometry {

double read_real(const Json::Value& object, const char* key);
// Missing keeps `fallback`.
bool read_flag(const Json::Value& object, const char* key, bool fallback = false);
std::int32_t read_integer(const Json::Value& object, const char* key, std::int32_t fallback);
// The member, or a null value when it is missing (an embedded part then keeps its defaults).
const Json::Value& read_part(const Json::Value& object, const char* key);
// The geometry's own JSON object, for embedding it under a key.
Json::Value json_object_of(const base& geometry);

}  // namespace probing::geometry
