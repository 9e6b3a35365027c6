// The tolerances of a probing operation's stored cycles switched on, as each row's switch does, so
// that the post writes the checks whose bounds move with their nominals.
#pragma once

#include <json/value.h>

namespace tolerance_bands {

// Every tolerance of the operation's cycles switched on: a band stored as 0.0 widened, the first
// to 0.05 and each next one 0.01 wider, so that a band written on another axis's tolerance shows
// (a whole number, such as a count, keeps its value).
void switch_on(Json::Value& document, int operation);

}  // namespace tolerance_bands
