// The machine result file reader: one result set entry for every line of the text a machine
// printed while it ran a posted probing program (host operation id, cut number, then the
// values in the order the cycle's measuring strategy fixes).
#pragma once

#include <windows.h>

#include <json/value.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace probing::measurement_results {

// The largest result file that is read: 64 MB.
constexpr std::uintmax_t result_file_size_limit = 64ull * 1024 * 1024;
// Reading a whole file: done, not opened (anything but a regular file, after links are
// followed: a folder, a FIFO, a device), or not read to its end (a read error, or a file above
// result_file_size_limit).
enum class file_read { done, not_opened, not_read };
// Reads the whole file at `path` into `bytes`.
using result_file_input = file_read (*)(const std::wstring& path, std::string& bytes);
// What reads the files; tests swap it to make a read fail.
extern result_file_input read_result_file_bytes;

struct loaded_set {
    Json::Value set;
    GUID guid{};
    // Lines of the file, counted from 1: those that hold no result (no operation id or cut
    // number), those that name no probing operation of the document and those that name a cut
    // their operation has no cycle at, all three left out of the set; and those whose tokens
    // after their cycle's values were ignored. Lines of white space alone are no entry and
    // named nowhere.
    std::vector<std::size_t> lines_without_result;
    std::vector<std::size_t> lines_of_no_operation;
    std::vector<std::size_t> lines_of_no_cut;
    std::vector<std::size_t> lines_with_ignored_tokens;
};
// What a line's operation id and cut number name in the document: a cycle, no probing
// operation (none of that id, one of another kind or one that cannot be read), or a probing
// operation without a cycle at that cut.
enum class line_target { cycle, no_operation, no_cut };
// The set of the file and its new GUID; nothing when the file cannot be read, with the reason
// in `outcome` when given. `extension` as the file dialog reports it, without the dot. A file
// that begins with a UTF-8 byte-order mark is read after it; one that begins with a UTF-16
// mark (either byte order) is read as that text, narrowed through the ANSI code page.
std::optional<loaded_set> read_result_file(const std::wstring& path, const std::wstring& extension,
                                           file_read* outcome = nullptr);
// The entry of one line; `extension` in lower case. `ignored_tokens`, when given, receives the
// number of tokens after the values of the strategy's row (all values without a strategy);
// `target`, when given, what its numbers name.
Json::Value parse_result_line(const std::string& line, const std::string& extension, const GUID& entry_guid,
                              std::size_t* ignored_tokens = nullptr, line_target* target = nullptr);
// The tokens between runs of white space.
std::vector<std::string> split_fields(const std::string& line);
// Wholly a decimal integer within 32 bits, with an optional sign.
bool is_integer(const std::string& token);
// Wholly a number by strtod's rules, within the double range (no overflow or underflow).
bool is_number(const std::string& token);
Json::Value make_header(const std::string& date, const std::string& time, const GUID& set_guid);
Json::Value make_global(const std::set<int>& operation_ids);
// The file's creation or last write time in local time; false when the file cannot be opened,
// its times not read or converted.
enum class file_time_kind { creation, last_write };
bool local_file_time(const std::wstring& path, file_time_kind kind, std::tm& parts);
// The file's last write as "%d-%m-%Y" and "%H:%M:%S" in local time; both empty when the
// time is not available.
std::pair<std::string, std::string> file_time_texts(const std::wstring& path);
// The measurement keys of a strategy (a measure_type value), in line order; none for others.
const std::vector<const char*>& measurement_keys(int strategy);

}  // namespace probing::measurement_results
