// The one cycle the oldest versions stored in the legacy data area: 52 text lines, an image
// with string objects, or an image of fixed fields.
#pragma once

#include <torvane/operation.h>

#include <json/value.h>

namespace legacy {

// The old operation JSON with the single member "1"; false when the block cannot be read
// (a numeric text line that does not parse, or a fixed-field image without cycle id).
bool read_ancient_operation(const ::operation& record, Json::Value& old_operation);

}  // namespace legacy
