/*
 * Describes each base setting as a table row and moves values between those rows and a JSON
 * definition. The table is built once, and reading_order refers to it by index, so the order of
 * its entries matters to both. A row's path leads read_row and write_row to its member, and its
 * kind decides which JSON type read_row accepts. Reading never changes the definition, while
 * writing creates the objects it needs on the way.
 */
#include "ui/cycle_builder/base_settings_rows.h"

#include <climits>
#include <cmath>

namespace cycle_builder {

namespace {

// Makes a text row under settings/validation that shows for controls only and has no tooltip. The
// two zeros are start and reset, which carry meaning only for integer and yes/no rows.
settings_row validation_text_row(const wchar_t* caption, const char* key)
{
    return {settings_section::validation,
            caption,
            row_kind::text,
            nullptr,
            {"settings", "validation", key},
            shown_for::control,
            0,
            0};
}

// clang-format off
std::vector<settings_row> make_settings_rows()
{
    using S = settings_section;
    using K = row_kind;
    using F = shown_for;
    // Yes/No starting and reset selections.
    constexpr int yes = 0, no = 1;
    // The last two numbers are start and reset: Max starts at 1000 and resets to 0, MultiLine
    // starts at No and resets to Yes. For yes/no rows they are list positions, so Yes is 0, the
    // reverse of a boolean's number. Path strings are matched exactly, so changing one, such as
    // "marcoCall", would stop read_row from finding values stored under it. Type has an empty path
    // and is therefore neither read nor written by the functions below.
    std::vector<settings_row> rows = {
        {S::naming, L"Name", K::text, L"base_settings_name_info", {"name"}, F::both, 0, 0},
        {S::naming, L"Id", K::text, L"base_settings_name_id_info", {"id"}, F::both, 0, 0},
        {S::naming, L"Type", K::type, nullptr, {}, F::both, 0, 0},
        {S::naming, L"Parent control", K::parent_control, nullptr, {"corresponding_control"}, F::extension, 0, 0},
        {S::variables, L"Prefix", K::text, L"base_settings_variable_prefix_info", {"variable", "prefix"}, F::control, 0, 0},
        {S::variables, L"Min", K::integer, L"base_settings_variable_prefix_min_info", {"variable", "min"}, F::control, 0, 0},
        {S::variables, L"Max", K::integer, L"base_settings_variable_prefix_max_info", {"variable", "max"}, F::control, 1000, 0},
        {S::nc_output, L"Macro Call", K::text, L"base_settings_marco_call_info", {"settings", "nc_output", "marcoCall"}, F::both, 0, 0},
        {S::nc_output, L"Probe On", K::text, L"base_settings_probe_on_info", {"settings", "nc_output", "probeOn"}, F::both, 0, 0},
        {S::nc_output, L"Probe Off", K::text, L"base_settings_probe_off_info", {"settings", "nc_output", "probeOff"}, F::both, 0, 0},
        {S::nc_output, L"MultiLine", K::yes_no, L"base_settings_multi_line_info", {"settings", "nc_output", "multiLine"}, F::both, no, yes},
        {S::nc_output, L"Spacing", K::yes_no, L"base_settings_spacing_info", {"settings", "nc_output", "spacing"}, F::both, yes, no},
        {S::nc_output, L"Remove Multiple Spaces", K::yes_no, L"base_settings_multiple_spaces_info",
         {"settings", "nc_output", "remove_multiple_spaces"}, F::both, yes, no},
        {S::validation, L"GoTo Label", K::text, L"base_settings_goto_label", {"settings", "validation", "validation_goto"}, F::control, 0, 0},
        {S::validation, L"Use sequence number on goto label", K::yes_no, L"base_settings_use_sequence_number",
         {"settings", "validation", "validation_goto_use_sequence_number"}, F::control, no, yes},
        validation_text_row(L"Stop Command", "validation_stop"),
        validation_text_row(L"Validation continue", "action_continue"),
        validation_text_row(L"Validation continue comment", "action_continue_comment"),
        validation_text_row(L"Validation stop", "action_stop"),
        validation_text_row(L"Validation stop comment", "action_stop_comment"),
        validation_text_row(L"Validation goto op / group", "action_to_operation"),
        validation_text_row(L"Validation goto op / group comment", "action_to_operation_comment"),
        validation_text_row(L"Validation to program end", "action_to_end"),
        validation_text_row(L"Validation to program end comment", "action_to_end_comment"),
        validation_text_row(L"Scrap comment", "scrap"),
        validation_text_row(L"Re-Machining comment", "re_maching"),
        validation_text_row(L"Within tolerance comment", "with_in_tolerance"),
        validation_text_row(L"Continue comment", "continue"),
        validation_text_row(L"End label comment", "end_label"),
        validation_text_row(L"Restart label comment", "restart_label"),
        {S::cycle_generation, L"Always output required parameters", K::yes_no, L"base_settings_output_required_parameter_info",
         {"settings", "cycle_generation", "always_outputted"}, F::both, no, no},
    };
    return rows;
}
// clang-format on

// The member at the row's path, or null when an object on the way is missing.
const Json::Value* find_row_member(const Json::Value& definition, const settings_row& row)
{
    // Walks one key at a time. The object test comes before isMember because jsoncpp does not
    // accept a member lookup on a string, number or array. An empty path would return the whole
    // definition, which is why read_row rules it out first.
    const Json::Value* at = &definition;
    for (const char* key : row.path) {
        if (!at->isObject() || !at->isMember(key))
            return nullptr;
        at = &(*at)[key];
    }
    return at;
}

// Goes by the stored JSON type and converts no strings or booleans. Ranges are tested before the
// cast, so 2147483648 gives nothing instead of a wrapped number.
std::optional<int> row_int32(const Json::Value& value)
{
    switch (value.type()) {
    case Json::intValue:
        if (value.asLargestInt() >= INT_MIN && value.asLargestInt() <= INT_MAX)
            return static_cast<int>(value.asLargestInt());
        break;
    case Json::uintValue:
        // An unsigned value cannot be below the range, so only the upper bound is compared, in the
        // unsigned type to avoid a mixed-sign comparison.
        if (value.asLargestUInt() <= static_cast<Json::LargestUInt>(INT_MAX))
            return static_cast<int>(value.asLargestUInt());
        break;
    case Json::realValue: {
        const double number = value.asDouble();
        // A real counts only when it is whole: 3.0 gives 3, while 3.5, infinity and NaN give
        // nothing.
        if (std::isfinite(number) && number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

}  // namespace

// The positions follow the values of settings_section: nc_output is 3 and so matches "Nc Output
// Formatting". A new or moved section must change both, together with section_count.
const std::array<const wchar_t*, section_count> section_headers = {
    L"Information", L"Naming", L"Measurement Variables", L"Nc Output Formatting", L"Validation", L"Cycle Generation"};

// The size is part of the type here and in the header. Listing fewer than 16 entries would still
// compile and leave null pointers at the end.
const std::array<parent_control_item, 16> parent_controls = {{
    {"brother", L"Brother"},
    {"fanuc", L"Fanuc"},
    {"hurco", L"Hurco"},
    {"milltronics", L"Milltronics"},
    {"giddingslewis", L"Giddings & Lewis"},
    {"heidenhain", L"Heidenhain"},
    {"haas", L"Haas"},
    {"makino", L"Makino"},
    {"mazak", L"Mazak"},
    {"millplus", L"Millplus"},
    {"mitsubishi", L"Mitsubishi"},
    {"okuma", L"Okuma"},
    {"siemens", L"Siemens"},
    {"doosan", L"Doosan"},
    {"matsuura", L"Matsuura"},
    {"kineticcontrol", L"Kineticcontrol"},
}};

const std::vector<settings_row>& settings_rows()
{
    // Built on the first call and never changed afterwards, so references to rows and the indices
    // from reading_order stay valid for the rest of the run.
    static const std::vector<settings_row> rows = make_settings_rows();
    return rows;
}

const std::vector<std::size_t>& reading_order()
{
    // The outer loop fixes the section order and the inner one keeps table order within a section.
    // Type, at index 2, is left out for its empty path, so the result runs 0, 1, 3 to 12, then 30
    // for Cycle Generation, then 13 to 29 for Validation.
    static const std::vector<std::size_t> order = [] {
        std::vector<std::size_t> indices;
        const auto& rows = settings_rows();
        for (settings_section section :
             {settings_section::naming, settings_section::variables, settings_section::nc_output,
              settings_section::cycle_generation, settings_section::validation})
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].section == section && !rows[i].path.empty())
                    indices.push_back(i);
        return indices;
    }();
    return order;
}

std::wstring bracketed_path(const settings_row& row)
{
    std::wstring text;
    // Each char is widened on its own, which is correct only for ASCII keys such as those in the
    // table. The path {"variable", "min"} becomes "[variable][min]".
    for (const char* key : row.path)
        text += L"[" + std::wstring(key, key + std::char_traits<char>::length(key)) + L"]";
    return text;
}

bool shows_for(const settings_row& row, bool extension)
{
    // For a row that is not shown for both, the two sides must agree: a control row with
    // `extension` false compares false with false and shows, while an extension row compares true
    // with false and is hidden.
    return row.shown == shown_for::both || (row.shown == shown_for::extension) == extension;
}

std::optional<row_value> read_row(const Json::Value& definition, const settings_row& row)
{
    const Json::Value* value = row.path.empty() ? nullptr : find_row_member(definition, row);
    if (!value)
        return std::nullopt;
    // A type that does not match the kind gives nothing, so the number 1 is not taken as Yes. A
    // parent control is returned even if its key is not among parent_controls.
    switch (row.kind) {
    case row_kind::text:
    case row_kind::parent_control:
        if (value->isString())
            return row_value(value->asString());
        break;
    case row_kind::integer:
        // The condition tests whether a number is present, not its value, so a stored 0 is
        // returned.
        if (const auto number = row_int32(*value))
            return row_value(*number);
        break;
    case row_kind::yes_no:
        if (value->isBool())
            return row_value(value->asBool());
        break;
    case row_kind::type:
        break;
    }
    return std::nullopt;
}

void write_row(Json::Value& definition, const settings_row& row, const row_value& value)
{
    if (row.path.empty())
        return;
    Json::Value* at = &definition;
    // Visits every key but the last. Indexing inserts a null for a missing key, and the test after
    // it turns that null, or any other non-object, into an empty object, discarding what was
    // there. For settings/nc_output/spacing on a null definition this makes the definition,
    // "settings" and "nc_output" objects.
    for (std::size_t i = 0; i + 1 < row.path.size(); ++i) {
        if (!at->isObject())
            *at = Json::Value(Json::objectValue);
        Json::Value& next = (*at)[row.path[i]];
        if (!next.isObject())
            next = Json::Value(Json::objectValue);
        at = &next;
    }
    // Needed for one-key paths such as {"name"}, for which the loop does not run at all.
    if (!at->isObject())
        *at = Json::Value(Json::objectValue);
    Json::Value& target = (*at)[row.path.back()];
    // The alternative held by the variant sets the JSON type. It is not checked against the row's
    // kind, so the caller must pass the matching one or read_row will later find nothing.
    std::visit([&target](const auto& v) { target = Json::Value(v); }, value);
}

}  // namespace cycle_builder
