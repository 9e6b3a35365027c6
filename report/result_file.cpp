/*
 * Turns a text file of measured results into a JSON set: a header, one entry per accepted line and
 * one record per operation. read_result_file obtains the bytes, converts them to single-byte text
 * and hands each non-blank line to parse_result_line. There the first two fields find a cycle in
 * the current document, and its strategy decides what the other fields mean, so the same file can
 * read differently once the document changes. Lines that yield no entry are reported by number.
 */
#include "report/result_file.h"

#include "report/result_binding.h"

#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "utility/files.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"

#include <torvane/record_fields.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>

namespace probing::measurement_results {

namespace {

// `bytes` is assigned only on success, so a failed read leaves the caller's string as it was.
file_read read_whole_file(const std::wstring& path, std::string& bytes)
{
    std::error_code error;
    const auto file_path = utility::file_system_path(path);
    // A link is followed: one to /dev/zero, a FIFO or a device would read forever.
    if (!std::filesystem::is_regular_file(std::filesystem::status(file_path, error)))
        return file_read::not_opened;
    const std::uintmax_t size = std::filesystem::file_size(file_path, error);
    if (error)
        return file_read::not_opened;
    if (size > result_file_size_limit)
        return file_read::not_read;
    std::ifstream file(file_path, std::ios::binary);
    if (!file.is_open())
        return file_read::not_opened;
    // Read up to the limit only, should the file grow meanwhile.
    std::string read;
    char block[65536];
    // A short last block makes read fail with gcount above zero, so its bytes are still appended;
    // the next pass ends the loop. A file of 70000 bytes arrives as 65536 and then 4464, and
    // testing read alone would lose the tail.
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        read.append(block, static_cast<std::size_t>(file.gcount()));
        if (read.size() > result_file_size_limit)
            return file_read::not_read;
    }
    // Reaching the end of the file also stops the loop; bad singles out a real read error.
    if (file.bad())
        return file_read::not_read;
    bytes = std::move(read);
    return file_read::done;
}

// The file's bytes as single-byte text: after a UTF-8 byte-order mark, or a UTF-16 text (its
// mark says the byte order; an odd last byte is dropped) narrowed through the ANSI code page.
std::string result_file_text(std::string bytes)
{
    const auto begins = [&bytes](const char* mark) { return bytes.compare(0, std::strlen(mark), mark) == 0; };
    if (begins("\xEF\xBB\xBF"))
        return bytes.substr(3);
    const bool little = begins("\xFF\xFE"), big = begins("\xFE\xFF");
    if (!little && !big)
        return bytes;
    // The mark's two bytes are left out: 7 bytes give (7 - 2) / 2 = 2 units, and 41 00 after a
    // little-endian mark becomes 0x0041. A matched mark means at least 2 bytes, so the subtraction
    // cannot wrap.
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 + 2 * i]);
        const auto second = static_cast<unsigned char>(bytes[3 + 2 * i]);
        units[i] = static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    }
    return utility::to_string(host::from_utf16(units), CP_ACP);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

// Expects the extension in lower case and without its dot; read_result_file lowers it before the
// call.
bool accepted_kind(const std::string& extension)
{
    return extension == "txt" || extension == "h" || extension == "out" || extension == "csv" || extension == "dat";
}

struct cycle_lookup {
    line_target target = line_target::no_operation;
    std::optional<int> strategy;
    std::shared_ptr<probing::probe_cycle> cycle;
};

// The strategy the results of the operation's cycle at `cut` are read with: kinds 2 to 4
// only, loaded anew, the cut made current and the preview redrawn.
cycle_lookup strategy_of(int op_id, int cut)
{
    const auto operation = measuring_operation(op_id);
    if (!operation)
        return {};
    // The cut is set before current_cycle is asked, as that answers for the current cut; a null
    // cycle is reported as no_cut.
    operation->set_current_cut(cut);
    operation->update_preview();
    if (const auto cycle = operation->current_cycle()) {
        // The geometry keep_binding moves lives in this loaded object only.
        operation->reload = true;
        return {line_target::cycle, static_cast<int>(cycle->result_strategy()), cycle};
    }
    return {line_target::no_cut, std::nullopt, nullptr};
}

std::string time_text(const std::tm& parts, const char* format)
{
    // strftime returns 0 when the text does not fit and leaves the buffer's content unspecified,
    // so an empty string is returned then.
    char text[32] = {};
    return std::strftime(text, sizeof text, format, &parts) ? std::string(text) : std::string();
}

}  // namespace

// read_result_file gets its bytes through this variable, so another reader can be assigned; the
// date and time still come from the path itself.
result_file_input read_result_file_bytes = read_whole_file;

// The order of a list is the order of the columns: key k is read from field k + 2, after the two
// ids. Reordering or inserting a key therefore changes how existing files are read. A strategy
// without a list gets an empty one, and its entries carry no measured values.
const std::vector<const char*>& measurement_keys(int strategy)
{
    static const std::vector<const char*> none;
    static const std::vector<const char*> axis_direction = {"axis", "direction", "deviation", "upper_tolerance",
                                                            "lower_tolerance"};
    static const std::vector<const char*> at_angle = {"angle", "coordinate_deviation_x", "coordinate_deviation_y",
                                                      "upper_tolerance", "lower_tolerance"};
    static const std::vector<const char*> ridge = {"axis", "coordinate_deviation", "deviation", "upper_tolerance",
                                                   "lower_tolerance"};
    static const std::vector<const char*> ridge_at_angle = {
        "angle", "coordinate_deviation_x", "coordinate_deviation_y", "deviation", "upper_tolerance", "lower_tolerance"};
    static const std::vector<const char*> corner = {"corner", "deviation_x", "deviation_y", "upper_tolerance",
                                                    "lower_tolerance"};
    static const std::vector<const char*> rectangle = {"coordinate_deviation_x", "coordinate_deviation_y",
                                                       "deviation_x", "deviation_y", "upper_tolerance",
                                                       "lower_tolerance"};
    static const std::vector<const char*> rectangle_at_angle = {"angle", "deviation_x", "deviation_y",
                                                                "upper_tolerance", "lower_tolerance"};
    static const std::vector<const char*> circle = {"coordinate_deviation_x", "coordinate_deviation_y", "deviation",
                                                    "upper_tolerance", "lower_tolerance"};
    static const std::vector<const char*> point_3d = {"coordinate_deviation_x", "coordinate_deviation_y",
                                                      "coordinate_deviation_z", "upper_tolerance", "lower_tolerance"};
    switch (strategy) {
    case 2: case 4: case 21: case 23: return axis_direction;
    case 3: return at_angle;
    case 5: case 6: return ridge;
    case 7: case 8: return ridge_at_angle;
    case 9: case 10: return corner;
    case 11: case 12: return rectangle;
    case 13: case 14: return rectangle_at_angle;
    case 15: case 16: return circle;
    case 27: return point_3d;
    default: return none;
    }
}

// A run of blanks is one separator, so a column cannot be left empty: a missing value shifts the
// later ones to the left.
std::vector<std::string> split_fields(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !is_blank(line[i]))
            ++i;
        if (i > start)
            tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

bool is_integer(const std::string& token)
{
    if (token.empty())
        return false;
    std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
    if (i == token.size())
        return false;
    long long value = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9')
            return false;
        value = value * 10 + (token[i] - '0');
        // Checked after each digit, this bound keeps the sum from overflowing however long the
        // token is. It lets 2147483648 through for the sake of the sign: "-2147483648" is
        // accepted, while "2147483648" fails the final range test.
        if (value > 2147483648LL)
            return false;
    }
    if (token[0] == '-')
        value = -value;
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

bool is_number(const std::string& token)
{
    if (token.empty() || token.find('\0') != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    std::strtod(token.c_str(), &end);
    // The whole token must be consumed, so "12mm" is refused, as is "1e999" through ERANGE; errno
    // is cleared above because success does not reset it. "inf" and "nan" pass here, and
    // parse_result_line filters them with isfinite.
    return end == token.c_str() + token.size() && errno != ERANGE;
}

Json::Value make_header(const std::string& date, const std::string& time, const GUID& set_guid)
{
    Json::Value header(Json::objectValue);
    header["GUID"] = utility::to_utf8(utility::guid_to_string(set_guid));
    header["name"] = "";
    header["date"] = date;
    header["time"] = time;
    return header;
}

// The std::set gives each operation one record, in ascending id order, however many lines it has.
Json::Value make_global(const std::set<int>& operation_ids)
{
    Json::Value global(Json::arrayValue);
    for (const int id : operation_ids) {
        Json::Value record(Json::objectValue);
        record["op_id"] = id;
        record["upper_tolerance"] = 0.0;
        record["lower_tolerance"] = 0.0;
        record["highlighted"] = true;
        global.append(record);
    }
    return global;
}

Json::Value parse_result_line(const std::string& line, const std::string& extension, const GUID& entry_guid,
                              std::size_t* ignored_tokens, line_target* target)
{
    Json::Value entry(Json::objectValue);
    entry["GUID"] = utility::to_utf8(utility::guid_to_string(entry_guid));
    if (ignored_tokens)
        *ignored_tokens = 0;
    // For any other extension the entry holds only its GUID and `target` keeps the caller's value;
    // read_result_file then lists the line as one without result.
    if (!accepted_kind(extension))
        return entry;
    const std::vector<std::string> tokens = split_fields(line);
    const auto integer_at = [&](std::size_t index) -> std::optional<int> {
        if (index < tokens.size() && is_integer(tokens[index]))
            return static_cast<int>(std::strtol(tokens[index].c_str(), nullptr, 10));
        return std::nullopt;
    };
    const std::optional<int> op_id = integer_at(0), cut_id = integer_at(1);
    // An id that is no integer is stored as null, which read_result_file tests to drop the line;
    // the lookup below uses -1 in its place.
    entry["op_id"] = op_id ? Json::Value(*op_id) : Json::Value();
    entry["cut_id"] = cut_id ? Json::Value(*cut_id) : Json::Value();
    const cycle_lookup found = strategy_of(op_id.value_or(-1), cut_id.value_or(-1));
    if (target)
        *target = found.target;
    const std::optional<int> strategy = found.strategy;
    if (strategy)
        entry["strategy"] = *strategy;
    const std::vector<const char*>& keys = measurement_keys(strategy.value_or(-1));
    // The 2 stands for the id fields. With five keys, nine fields leave 9 - 5 - 2 = 2 ignored;
    // comparing first keeps the unsigned subtraction from wrapping on a short line.
    if (ignored_tokens && tokens.size() > keys.size() + 2)
        *ignored_tokens = tokens.size() - keys.size() - 2;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string key = keys[k];
        const bool tolerance = key == "upper_tolerance" || key == "lower_tolerance";
        const std::size_t index = k + 2;
        // Infinity and NaN have no JSON form: they are stored as a value that is no number.
        if (index < tokens.size() && is_number(tokens[index])) {
            const double value = std::strtod(tokens[index].c_str(), nullptr);
            if (std::isfinite(value)) {
                entry[key] = value;
                continue;
            }
        }
        // Reached when the field is absent or unusable: a measured value becomes null, but a
        // tolerance becomes 0.0 and so is a number in either case.
        entry[key] = tolerance ? Json::Value(0.0) : Json::Value();
    }
    Json::Value attributes(Json::objectValue);
    attributes["highlighted"] = true;
    Json::Value color(Json::objectValue);
    color["r"] = 0.0;
    color["g"] = 0.0;
    color["b"] = 0.0;
    color["index"] = 0;
    attributes["color"] = color;
    attributes["op_number"] = 0;
    attributes["name"] = "";
    attributes["geo"] = Json::Value(Json::objectValue);
    entry["attributes"] = attributes;
    // Must follow the steps above: it annotates from the stored ids and values, and a later
    // assignment of "attributes" would wipe out what it adds.
    if (found.cycle)
        keep_binding(entry, *found.cycle);
    return entry;
}

bool local_file_time(const std::wstring& path, file_time_kind kind, std::tm& parts)
{
    // Only read sharing is offered, so the open fails while another process has the file open for
    // writing. file_time_texts then returns two empty texts and the set still loads.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME time{};
    const BOOL known = kind == file_time_kind::creation ? GetFileTime(file, &time, nullptr, nullptr)
                                                        : GetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    if (!known)
        return false;
    const std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // FILETIME counts steps of 100 ns from 1601, so ten million make a second, and 11644473600
    // seconds lead to 1970, where time_t starts: 116444736000000000 ticks give 0. Fractions of a
    // second are dropped.
    const std::time_t seconds = static_cast<std::time_t>(ticks / 10000000ull) - 11644473600LL;
    return localtime_s(&parts, &seconds) == 0;
}

std::pair<std::string, std::string> file_time_texts(const std::wstring& path)
{
    std::tm parts{};
    if (!local_file_time(path, file_time_kind::last_write, parts))
        return {};
    return {time_text(parts, "%d-%m-%Y"), time_text(parts, "%H:%M:%S")};
}

// Returns no set only when the bytes cannot be read. A file in which no line finds its cycle still
// gives one, with empty "data" and "global".
std::optional<loaded_set> read_result_file(const std::wstring& path, const std::wstring& extension,
                                           file_read* outcome)
{
    std::string bytes;
    const file_read read = read_result_file_bytes(path, bytes);
    if (outcome)
        *outcome = read;
    if (read != file_read::done)
        return std::nullopt;
    bytes = result_file_text(std::move(bytes));
    const auto [date, time] = file_time_texts(path);
    const GUID set_guid = utility::guid_from_string(L"");
    const std::string kind = utility::to_utf8(utility::to_lower(extension));
    loaded_set loaded{Json::Value(Json::objectValue), set_guid, {}, {}, {}, {}};
    Json::Value& set = loaded.set;
    set["header"] = make_header(date, time, set_guid);
    Json::Value data(Json::arrayValue);
    std::set<int> operation_ids;
    // Lines end at a line feed, a carriage return, or the pair of both; one at the very end of
    // the file starts no further line.
    std::size_t start = 0, number = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        // Counted before blank lines are skipped, so the reported numbers start at 1 and match the
        // file's own lines.
        ++number;
        const std::string line = bytes.substr(start, end - start);
        // Steps over a pair at once: in "a\r\nb" end is 1 and start becomes 3. Without a final
        // line break end equals the size, where compare is still allowed, and start moves past it
        // and ends the loop.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (std::all_of(line.begin(), line.end(), is_blank))
            continue;
        std::size_t ignored = 0;
        line_target target = line_target::no_operation;
        Json::Value entry = parse_result_line(line, kind, utility::guid_from_string(L""), &ignored, &target);
        // A line not tied to a cycle (a header, a note) is no measurement.
        if (!utility::json_member(entry, "op_id").isInt() || !utility::json_member(entry, "cut_id").isInt()) {
            loaded.lines_without_result.push_back(number);
            continue;
        }
        // Nor is one of a cycle the document does not hold.
        if (target != line_target::cycle) {
            (target == line_target::no_cut ? loaded.lines_of_no_cut : loaded.lines_of_no_operation).push_back(number);
            continue;
        }
        if (ignored > 0)
            loaded.lines_with_ignored_tokens.push_back(number);
        // Reached only by kept entries, so "global" holds no operation without data.
        operation_ids.insert(utility::json_int(entry, "op_id"));
        data.append(std::move(entry));
    }
    set["data"] = std::move(data);
    set["global"] = make_global(operation_ids);
    return loaded;
}

}  // namespace probing::measurement_results
