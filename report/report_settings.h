// The printed report's settings and the document's list of reports. The settings are the JSON
// object {"header", "logo", "outputs"} in jsoncpp's styled text under the application's report
// settings key; the list holds the full paths of PDF reports, each followed by "|", under its
// report list key. Texts are UTF-8 in the JSON.
#pragma once

#include <string>
#include <vector>

namespace probing::report {

struct ReportOutput {
    std::wstring title;
    std::wstring value;
    bool operator==(const ReportOutput&) const = default;
};

struct ReportSettings {
    std::wstring header;
    std::wstring logo;
    std::vector<ReportOutput> outputs;
    bool operator==(const ReportSettings&) const = default;
};

// The styled text that is stored (ends in one line feed).
std::string settings_text(const ReportSettings& settings);
// Stores the settings; false without a data handler or application object.
bool store_report_settings(const ReportSettings& settings);
// Reads the stored settings into `settings`, as the generation page loads them: what the
// reader read is used also when the text does not parse (one trace line says so); an empty
// header becomes the translated "Measurement Report"; the logo is taken over only when
// `stored_file_usable` allows it, else `settings.logo` is kept; the outputs are replaced by
// the elements (of an array in order, of an object in key order) with "title" and "value"
// present and not null.
void load_report_settings(ReportSettings& settings);
// The same from a given settings text.
void read_report_settings(const std::string& text, ReportSettings& settings);

// The stored report list, in stored order; empty without one.
std::vector<std::wstring> load_report_list();
bool store_report_list(const std::vector<std::wstring>& paths);
// Appends the path, with no check for an equal one.
bool append_report(const std::wstring& path);
// Appends the path unless an equal path (code unit by code unit) is listed; false when it was.
bool add_report(const std::wstring& path);
// Removes every path equal to `path` and stores the list.
bool remove_report(const std::wstring& path);
// The list for display: sorted by code unit, repeats dropped, only paths whose file
// `stored_file_usable` allows. The stored list is not rewritten.
std::vector<std::wstring> listed_reports();

// A path read from the document may be used: a share path (two slashes or backslashes at the
// start) is kept untested; any other path must be absolute and name a regular file, found
// without opening it.
bool stored_file_usable(const std::wstring& path);
// The file's creation time in local time as "dd/mm/yyyy hh:mm:ss"; empty when the file cannot
// be opened or its times read, and for a share path, which is not opened while listing.
std::wstring report_date(const std::wstring& path);

// A share path: it begins with two slashes or backslashes.
bool is_share_path(const std::wstring& path);

}  // namespace probing::report
