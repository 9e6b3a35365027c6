// The rows of the builder's base settings: one table that the page's reading, writing, hiding
// and layout all walk, and the typed reading and writing of a row's key in a definition.
#pragma once

#include <json/value.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cycle_builder {

enum class row_kind { text, integer, yes_no, type, parent_control };
// The sections under their headers; Information has no rows.
enum class settings_section { information, naming, variables, nc_output, validation, cycle_generation };
inline constexpr std::size_t section_count = 6;
// Which kind of definition shows a row.
enum class shown_for { both, control, extension };

struct settings_row {
    settings_section section;
    const wchar_t* caption;  // label key
    row_kind kind;
    const wchar_t* tooltip;         // info key; null for none
    std::vector<const char*> path;  // the key's place in the definition; empty: not written
    shown_for shown;
    int start;  // integer: the value; yes/no: 0 Yes, 1 No
    int reset;
};

// The section headers' keys, in section order.
extern const std::array<const wchar_t*, section_count> section_headers;
// Every row in creation and layout order.
const std::vector<settings_row>& settings_rows();
// The rows in the order a definition is read into them (Cycle Generation before Validation).
const std::vector<std::size_t>& reading_order();
// The Parent control items: the controller key and its untranslated text.
struct parent_control_item {
    const char* key;
    const wchar_t* text;
};
extern const std::array<parent_control_item, 16> parent_controls;

// A row's value: UTF-8 text (text, parent control), integer or boolean.
using row_value = std::variant<std::string, int, bool>;

// "[a][b]" of the row's key path.
std::wstring bracketed_path(const settings_row& row);
bool shows_for(const settings_row& row, bool extension);
// The row's value in the definition; nothing when the key is missing or of another type (an
// integer must fit in 32 bits: a signed or unsigned integer in range or a real without fraction).
std::optional<row_value> read_row(const Json::Value& definition, const settings_row& row);
// Writes the value at the row's key, making missing objects (and replacing non-objects) on the way.
void write_row(Json::Value& definition, const settings_row& row, const row_value& value);

}  // namespace cycle_builder
