// Names of the probing section: its root names and the tables that turn names of the XML into
// the settings record's keys and back.
#pragma once

#include <string>

namespace probing {

// "torvaneprobing", "torvane_probing", "quellorprobing" or "quellor_probing" (lower case).
bool is_probing_root_name(const std::string& lower_name);

// "WorkpieceDatum" -> "datum" ...; empty for a name that is not in the table (exact case).
std::wstring category_key(const std::wstring& xml_name);
std::wstring category_xml_name(const std::wstring& key);
// "Circular_ID" -> "circle_id" ...; empty for a name that is not in the table (exact case).
// "CornerPoint_ID" and "CornerPoint_OD" are read as "point_tool_axis" but never written.
// "undefined", "select_3_points" and "custom_geometry" have no name: each is its own name.
std::wstring strategy_key(const std::wstring& xml_name);
std::wstring strategy_xml_name(const std::wstring& key);
bool is_unnamed_strategy(const std::wstring& key);

// "deutsch" -> "de" ... for a lower-cased language name; empty when it is not one.
std::wstring language_code(const std::wstring& lower_name);
// "de" -> "Deutsch" ... for a lower-cased code; empty when it is not one.
std::wstring language_name(const std::wstring& lower_code);

}  // namespace probing
