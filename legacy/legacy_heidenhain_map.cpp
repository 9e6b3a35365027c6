/*
 * Turns an old Heidenhain touch probe cycle into the current cycle JSON. The old id picks a row
 * that lists the Q parameters in their old order; that row drives the conversion of the
 * parameters, and a second table gives the keys of the labelled results. The current id is the old
 * one with underscores, except for the DMG cycle 393, which gets an id of its own and changes the
 * extension too. An id without a row ends the conversion before anything is written.
 */
#include "legacy/legacy_cycle_maps.h"
#include "legacy/legacy_values.h"

#include <algorithm>

namespace legacy {

namespace {

// One old cycle: its number, from which find_row builds the id it compares, and its keys as one
// text separated by spaces. A word's place in that text is the old position it belongs to, so
// sorting the words or dropping one in the middle would give later values to the wrong parameters.
struct heidenhain_row {
    int number;
    const char* keys;  // the Q parameters in old position order
};

// The order differs from cycle to cycle: Q320 is the eighth key of 400 but the last of 416, and
// Q305 is the twelfth of 400 but the second of 404. Row 393 has to stay first, because find_row
// takes it by index 0.
constexpr heidenhain_row heidenhain_rows[] = {
    {393, "Q390 Q391 Q392 Q393 Q355 Q357 Q344"},
    {400, "Q263 Q264 Q265 Q266 Q272 Q267 Q261 Q320 Q260 Q301 Q307 Q305"},
    {401, "Q268 Q269 Q270 Q271 Q261 Q260 Q307 Q305 Q402 Q337"},
    {402, "Q268 Q269 Q313 Q261 Q270 Q271 Q314 Q315 Q320 Q260 Q301 Q307 Q305 Q402 Q337"},
    {403, "Q263 Q264 Q265 Q266 Q272 Q267 Q261 Q320 Q260 Q301 Q312 Q337 Q305 Q303 Q380"},
    {404, "Q307 Q305"},
    {405, "Q321 Q322 Q262 Q325 Q247 Q261 Q320 Q260 Q301 Q337"},
    {408, "Q321 Q322 Q311 Q272 Q261 Q320 Q260 Q301 Q305 Q405 Q303 Q381 Q382 Q383 Q384 Q333"},
    {409, "Q321 Q322 Q311 Q272 Q261 Q320 Q260 Q305 Q405 Q303 Q381 Q382 Q383 Q384 Q333"},
    {410, "Q321 Q322 Q323 Q324 Q261 Q320 Q260 Q301 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333"},
    {411, "Q321 Q322 Q323 Q324 Q261 Q320 Q260 Q301 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333"},
    {412, "Q321 Q322 Q262 Q325 Q247 Q261 Q320 Q260 Q301 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333 Q423 Q365"},
    {413, "Q321 Q322 Q262 Q325 Q247 Q261 Q320 Q260 Q301 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333 Q423 Q365"},
    {414, "Q263 Q264 Q326 Q296 Q297 Q327 Q261 Q320 Q260 Q301 Q304 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333"},
    {415, "Q263 Q264 Q326 Q327 Q308 Q261 Q320 Q260 Q301 Q304 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333"},
    {416, "Q273 Q274 Q262 Q291 Q292 Q293 Q261 Q260 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333 Q320"},
    {417, "Q263 Q264 Q294 Q320 Q260 Q305 Q333 Q303"},
    {418, "Q268 Q269 Q270 Q271 Q316 Q317 Q318 Q319 Q261 Q260 Q305 Q331 Q332 Q303 Q381 Q382 Q383 Q384 Q333"},
    {419, "Q263 Q264 Q261 Q320 Q260 Q272 Q267 Q305 Q333 Q303"},
    {420, "Q263 Q264 Q265 Q266 Q272 Q267 Q261 Q320 Q260 Q301 Q281"},
    {421, "Q273 Q274 Q262 Q325 Q247 Q261 Q320 Q260 Q301 Q275 Q276 Q279 Q280 Q281 Q309 Q330 Q423 Q365 Q498 Q531"},
    {422, "Q273 Q274 Q262 Q325 Q247 Q261 Q320 Q260 Q301 Q277 Q278 Q279 Q280 Q281 Q309 Q330 Q423 Q365 Q498 Q531"},
    {423, "Q273 Q274 Q282 Q283 Q261 Q320 Q260 Q301 Q284 Q285 Q286 Q287 Q279 Q280 Q281 Q309 Q330"},
    {424, "Q273 Q274 Q282 Q283 Q261 Q320 Q260 Q301 Q284 Q285 Q286 Q287 Q279 Q280 Q281 Q309 Q330"},
    {425, "Q328 Q329 Q310 Q272 Q261 Q260 Q311 Q288 Q289 Q281 Q309 Q330 Q320 Q301"},
    {426, "Q263 Q264 Q265 Q266 Q272 Q261 Q320 Q260 Q311 Q288 Q289 Q281 Q309 Q330"},
    {427, "Q263 Q264 Q261 Q320 Q272 Q267 Q260 Q281 Q288 Q289 Q309 Q330 Q498 Q531"},
    {430, "Q273 Q274 Q262 Q291 Q292 Q293 Q261 Q260 Q288 Q289 Q279 Q280 Q281 Q309 Q330"},
    {431, "Q263 Q264 Q294 Q265 Q266 Q295 Q296 Q297 Q298 Q320 Q260 Q281"},
    {480, "Q260"},
};

// English label → the Heidenhain result key.
constexpr label_key heidenhain_results[] = {
    {"Actual: Angle", "angle_actual"},
    {"Nominal: Measured coordinate", "coordinate_setpoint"},
    {"Nominal: Center X-Axis", "x_axis_setpoint"},
    {"Nominal: Center Y-Axis", "y_axis_setpoint"},
    {"Nominal: Diameter", "diameter_setpoint"},
    {"Nominal: Width", "width_setpoint"},
    {"Nominal: Height", "height_setpoint"},
    {"Actual: Measured coordinate", "coordinate_actual"},
    {"Actual: Center", "center_actual"},
    {"Actual: Center X-Axis", "x_axis_actual"},
    {"Actual: Center Y-Axis", "y_axis_actual"},
    {"Actual: Diameter", "diameter_actual"},
    {"Actual: Width", "width_actual"},
    {"Actual: Height", "height_actual"},
    {"Deviation: Measured coordinate", "coordinate_deviation"},
    {"Deviation: Center X-Axis", "x_axis_deviation"},
    {"Deviation: Center Y-Axis", "y_axis_deviation"},
    {"Deviation: Diameter", "diameter_deviation"},
    {"Deviation: Width", "width_deviation"},
    {"Deviation: Height", "height_deviation"},
    {"Projection angle (A axis)", "projection_angle_a"},
    {"Projection angle (B axis)", "projection_angle_b"},
    {"Spatial angle A", "spatial_angle_a"},
    {"Spatial angle B", "spatial_angle_b"},
    {"Spatial angle C", "spatial_angle_c"},
    {"1. Measured value in touch probe axis", "meas_coordinate_1"},
    {"2. Measured value in touch probe axis", "meas_coordinate_2"},
    {"3. Measured value in touch probe axis", "meas_coordinate_3"},
    {"Measurement results are within tolerance", "within_tolerance"},
    {"Rework is required", "rework_required"},
    {"Scrap", "scrap"},
};

// The row of an old id, matched whole with its case and spaces, or null for an id outside the
// table. The pointer leads into the constant table, so it stays valid and is not to be freed.
const heidenhain_row* find_row(const std::string& cycle_id)
{
    if (cycle_id == "CYCLE 393 DMG")
        return &heidenhain_rows[0];
    // 393 is left out because its old id has another form: "TCH PROBE 393" finds nothing, while
    // "TCH PROBE 400" reaches the row numbered 400.
    for (const heidenhain_row& row : heidenhain_rows)
        if (row.number != 393 && cycle_id == "TCH PROBE " + std::to_string(row.number))
            return &row;
    return nullptr;
}

}  // namespace

// For a known id the caller's cycle_id comes back with underscores, 393 included; the extension
// changes for 393 only.
bool convert_legacy_heidenhain_cycle(std::string& extension, std::string& cycle_id, const Json::Value& old_data,
                                     Json::Value& new_data)
{
    const heidenhain_row* row = find_row(cycle_id);
    if (row == nullptr)
        return false;
    // Has to follow the lookup, which compares ids with spaces: "TCH PROBE 400" becomes
    // "TCH_PROBE_400" here.
    std::replace(cycle_id.begin(), cycle_id.end(), ' ', '_');
    new_data["id"] = cycle_id;
    // Replaces the id written just above; the caller's cycle_id stays "CYCLE_393_DMG".
    if (row->number == 393) {
        extension = "DMG_Mori";
        new_data["id"] = "dmg_mori_cycl_def_393";
    }
    convert_legacy_parameters(positions_in_order(row->keys), old_data, new_data);
    convert_legacy_results(heidenhain_results, true, old_data, new_data);
    return true;
}

}  // namespace legacy
