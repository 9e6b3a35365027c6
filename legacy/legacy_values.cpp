/*
 * Does the work shared by the cycle tables: it turns an old cycle's parameter array and result
 * list into entries of the new JSON, driven by the key and label tables passed in.
 * convert_cycle_row runs the steps in order: the id, then the parameters by position, then the
 * results by label. Text values are brought to UTF-8 and, on request, German labels to English. No
 * state is kept between calls. Two old values that disagree over one key are not reported by a
 * return value but as text under converted_from in new_data.
 */
#include "legacy/legacy_values.h"

#include "probing/json_text.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

namespace legacy {

namespace {

// German label (Windows-1252) → English label.
constexpr std::pair<const char*, const char*> german_labels[] = {
    {"Sollwert: Gemessene Koordinate", "Nominal: Measured coordinate"},
    {"Sollwert: X-Achse zentrieren", "Nominal: Center X-Axis"},
    {"Sollwert: Y-Achse zentrieren", "Nominal: Center Y-Axis"},
    {"Sollwert: Eck-X-Achse", "Nominal: Corner X-Axis"},
    {"Sollwert: Eck-Y-Achse", "Nominal: Corner Y-Axis"},
    {"Sollwert: Breite", "Nominal: Width"},
    {"Sollwert: H\xF6he", "Nominal: Height"},
    {"Sollwert: Durchmesser", "Nominal: Diameter"},
    {"Sollwert: Winkel", "Nominal: Angle"},
    {"Sollwert: Winkel X", "Nominal: Angle X"},
    {"Sollwert: Winkel Y", "Nominal: Angle Y"},
    {"Aktuell: Gemessene Koordinate", "Actual: Measured coordinate"},
    {"Aktuell: X-Achse zentrieren", "Actual: Center X-Axis"},
    {"Aktuell: Y-Achse zentrieren", "Actual: Center Y-Axis"},
    {"Aktuell: Eck-X-Achse", "Actual: Corner X-Axis"},
    {"Aktuell: Eck-Y-Achse", "Actual: Corner Y-Axis"},
    {"Aktuell: Breite", "Actual: Width"},
    {"Aktuell: H\xF6he", "Actual: Height"},
    {"Aktuell: Durchmesser", "Actual: Diameter"},
    {"Aktuell: Winkel", "Actual: Angle"},
    {"Aktuell: Winkel X", "Actual: Angle X"},
    {"Aktuell: Winkel Y", "Actual: Angle Y"},
    {"Abweichung: Gemessene Koordinate", "Deviation: Measured coordinate"},
    {"Abweichung: Zentrum X-Achse", "Deviation: Center X-Axis"},
    {"Abweichung: Y-Achse zentrieren", "Deviation: Center Y-Axis"},
    {"Abweichung: Eck-X-Achse", "Deviation: Corner X-Axis"},
    {"Abweichung: Eck-Y-Achse", "Deviation: Corner Y-Axis"},
    {"Abweichung: Breite", "Deviation: Width"},
    {"Abweichung: H\xF6he", "Deviation: Height"},
    {"Abweichung: Durchmesser", "Deviation: Diameter"},
    {"Abweichung: Angle X", "Deviation: Angle X"},
    {"Abweichung: Angle Y", "Deviation: Angle Y"},
    {"Vertrauensbereich", "Safe area"},
    {"D-Nummer oder WO-Nummer", "D number or WO number"},
    {"Nummer des Messzyklus", "Measuring cycle number"},
    {"Messversion", "Measuring version"},
    {"Werkzeugname", "Toolname"},
};

// Two converted entries give one parameter the same value, numbers compared by value (5 and 5.0
// alike).
bool same_value(const Json::Value& a, const Json::Value& b)
{
    const Json::Value& x = a["value"];
    const Json::Value& y = b["value"];
    return x.isNumeric() && y.isNumeric() ? x.asDouble() == y.asDouble() : x == y;
}

}  // namespace

// Tells the encoding by a round trip: text that comes back unchanged from a UTF-8 reading is kept,
// anything else is read in the system's ANSI code page. A lone byte F6 is not valid UTF-8, so
// under Windows-1252 it is read as ö and becomes C3 B6.
std::string utf8_text(const std::string& text)
{
    const std::wstring wide = utility::to_wstring(text, CP_UTF8);
    return utility::to_utf8(wide) == text ? text : utility::to_utf8(utility::to_wstring(text, CP_ACP));
}

void convert_legacy_parameter_value(const Json::Value& old_entry, Json::Value& new_entry)
{
    const Json::Value& value = old_entry["Value"];
    new_entry["value"] = value.isString() ? Json::Value(utf8_text(value.asString())) : value;
    // An entry without "Active" counts as switched on; convert_legacy_parameters lists such keys
    // separately, so the default can be told from a stored true.
    new_entry["enabled"] = old_entry.get("Active", true).asBool();
}

std::string english_result_label(const std::string& label)
{
    // Compares raw bytes, so the label must still be in Windows-1252: an ö already turned into
    // UTF-8 would not match the F6 in the table.
    for (const auto& [german, english] : german_labels)
        if (label == german)
            return english;
    return label;
}

void switch_off_zeros(Json::Value& new_data, std::initializer_list<const char*> keys)
{
    Json::Value& parameters = new_data["parameters"];
    // The read goes through as_const because a non-const lookup would insert a null entry for a
    // key that is absent. A zero held as text is not numeric and stays on.
    for (const char* key : keys)
        if (const Json::Value& value = std::as_const(parameters)[key]["value"]; value.isNumeric() && value.asDouble() == 0)
            parameters[key]["enabled"] = false;
}

std::vector<key_position> positions_in_order(const char* keys)
{
    std::vector<key_position> table;
    std::istringstream words(keys);
    int position = 0;
    for (std::string word; words >> word;) {
        // Counted before the "-" test, so a skipped place still uses up its number: "a - b|c"
        // gives a at 1 and both b and c at 3.
        ++position;
        if (word == "-")
            continue;
        std::istringstream keys(word);
        for (std::string key; std::getline(keys, key, '|');)
            table.push_back({key, position});
    }
    return table;
}

void convert_legacy_parameters(std::vector<key_position> table, const Json::Value& old_data,
                               Json::Value& new_data)
{
    // Brings equal keys together; being stable, it keeps their positions in list order, so the
    // earlier position supplies the value that is kept.
    std::stable_sort(table.begin(), table.end(),
                     [](const key_position& a, const key_position& b) { return a.key < b.key; });
    const Json::Value old_parameters = old_data.get("CycleParameters", Json::Value());
    Json::Value parameters;
    Json::Value positions;
    Json::Value unswitched;
    std::wstring clash;
    for (const key_position& row : table) {
        // Positions count from 1 and the JSON array from 0: position 3 reads index 2.
        const Json::ArrayIndex index = static_cast<Json::ArrayIndex>(row.position - 1);
        const bool present = old_parameters.isArray() && index < old_parameters.size() &&
                             !old_parameters[index].isNull();
        // A null entry counts as absent, like one past the end. The key is then left out and the
        // loop goes on.
        if (!present) {
            utility::write_log(utility::format(L"Unable to load cycle parameter %d - %s\n", row.position,
                                               utility::string_to_wstring(row.key, CP_UTF8)));
            continue;
        }
        Json::Value entry;
        convert_legacy_parameter_value(old_parameters[index], entry);
        if (!parameters.isMember(row.key)) {
            parameters[row.key] = entry;
            positions[row.key] = row.position;
            if (const Json::Value& old = old_parameters[index]; !old.isObject() || !old.isMember("Active"))
                unswitched.append(row.key);
            continue;
        }
        // Only the first conflict is described; later ones do not overwrite it.
        if (!clash.empty())
            continue;
        // The one parameter sets both old axes: one switched off would take the other's value.
        const Json::Value& first = parameters[row.key];
        const Json::Value& from = std::as_const(new_data)["converted_from"];
        const std::wstring file = utility::to_wstring(from["file"].asString(), CP_UTF8);
        const std::wstring cycle = utility::to_wstring(from["cycle"].asString(), CP_UTF8);
        const std::wstring key = utility::to_wstring(row.key, CP_UTF8);
        const int at = positions[row.key].asInt();
        const bool first_on = first["enabled"].asBool();
        // With position 3 on and position 7 off, the text names the value at 7 as switched off and
        // 3 as its partner; if the first is off, the roles are exchanged.
        if (!first_on || !entry["enabled"].asBool())
            clash = utility::format(
                L"the old data file %s holds the value %s at position %d of '%s' switched off, which this cycle "
                L"takes with position %d as its one parameter '%s' and cannot leave unset",
                file, probing::held_json_text(first_on ? entry["value"] : first["value"]), first_on ? row.position : at,
                cycle, first_on ? at : row.position, key);
        else if (!same_value(first, entry))
            clash = utility::format(
                L"the old data file %s holds the values %s and %s at positions %d and %d of '%s', which this cycle "
                L"takes as its one parameter '%s'",
                file, probing::held_json_text(first["value"]), probing::held_json_text(entry["value"]), at,
                row.position, cycle, key);
    }
    // Replaces whatever parameters held before, and leaves it null when no position had a value.
    new_data["parameters"] = parameters;
    if (!positions.isNull())
        new_data["converted_from"]["positions"] = positions;
    if (!unswitched.isNull())
        new_data["converted_from"]["unswitched"] = unswitched;
    // The parameters above are stored even then, with the first value, so a reader of new_data has
    // to check for this text.
    if (!clash.empty())
        new_data["converted_from"]["refusal"] = utility::to_utf8(clash);
}

void convert_legacy_results(std::span<const label_key> table, bool translate, const Json::Value& old_data,
                            Json::Value& new_data)
{
    // isObject comes first because isMember may not be called on a value such as an array or a
    // number.
    if (!old_data.isObject() || !old_data.isMember("CycleResults"))
        return;
    Json::Value& variables = new_data["meas_result"]["variables"];
    for (const Json::Value& result : old_data["CycleResults"]) {
        std::string label = result.get("Name", "Unknown").asString();
        if (translate)
            label = english_result_label(label);
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const label_key& entry) { return label == entry.label; });
        // A repeated label overwrites the earlier variable, and a missing "Variable" is stored as
        // empty text. An entry without "Name" is searched as "Unknown".
        if (row != table.end())
            variables[row->key] = result.get("Variable", "").asString();
    }
}

const cycle_row* find_cycle_row(std::span<const cycle_row> rows, const std::string& old_id)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const cycle_row& r) { return old_id == r.old_id; });
    // The pointer leads into the caller's table and is valid only as long as that table is.
    return row != rows.end() ? &*row : nullptr;
}

void convert_cycle_row(const cycle_row& row, std::span<const label_key> results, bool translate,
                       const Json::Value& old_data, Json::Value& new_data)
{
    new_data["id"] = row.cycle_id;
    convert_legacy_parameters(positions_in_order(row.keys), old_data, new_data);
    // With an empty label table the results step is skipped, so it adds no meas_result.
    if (!results.empty())
        convert_legacy_results(results, translate, old_data, new_data);
}

}  // namespace legacy
