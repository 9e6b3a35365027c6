// The cycle maps of the old controls: each gives the current cycle "id", "parameters" and result
// variables of an old cycle; false, writing nothing, for an old id it does not know.
#pragma once

#include <json/value.h>

#include <string>

namespace legacy {

bool convert_legacy_heidenhain_cycle(std::string& extension, std::string& cycle_id, const Json::Value& old_data,
                                     Json::Value& new_data);
bool convert_legacy_siemens_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data);
bool convert_legacy_blum_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data);
bool convert_legacy_renishaw_cycle(const std::string& control_name, std::string& cycle_id,
                                   const Json::Value& old_data, Json::Value& new_data);
bool convert_legacy_makino_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data);
bool convert_legacy_okuma_cycle(std::string& cycle_id, const Json::Value& old_data, Json::Value& new_data);

}  // namespace legacy
