/*
 * Moves the report settings and the list of report paths between memory and two stored third-party
 * strings, whose GUIDs the application object holds as text. Each load and store goes through
 * `with_key`, which builds the GUID and fails without that object. Settings travel as JSON:
 * `settings_text` builds it in UTF-8, it is widened for storage and narrowed again before
 * `read_report_settings` parses it. The list functions keep no state of their own: a change loads
 * the whole list, edits the copy and stores it whole.
 */
#include "report/report_settings.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/third_party_string.h"
#include "report/result_file.h"
#include "report/result_sets.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace probing::report {

namespace {

std::wstring utf8_member(const Json::Value& object, const char* key)
{
    return utility::to_wstring(utility::json_text(object, key), CP_UTF8);
}

// An output element: "title" and "value" present and not null (other types read as "").
bool readable_output(const Json::Value& element)
{
    // The object test comes first because jsoncpp's member calls fail on a value of another type,
    // such as a bare number among the outputs.
    return element.isObject() && element.isMember("title") && element.isMember("value")
           && !element["title"].isNull() && !element["value"].isNull();
}

// Runs `use` with the GUID of the application's key text `key`; false without the object.
bool with_key(std::wstring ProbingApplication::*key, const std::function<bool(const GUID&)>& use)
{
    // Without an application object `use` is not run at all, so whatever it would have filled
    // keeps the caller's starting value.
    const ProbingApplication* app = probing_app();
    return app && use(utility::guid_from_string(app->*key));
}

// Pointers to members, not GUIDs: the key text is read from the application object at each access,
// so a key changed there counts from the next call on.
constexpr auto settings_key = &ProbingApplication::report_settings_guid;
constexpr auto list_key = &ProbingApplication::report_list_guid;

}  // namespace

std::string settings_text(const ReportSettings& settings)
{
    Json::Value root(Json::objectValue);
    root["header"] = utility::to_utf8(settings.header);
    root["logo"] = utility::to_utf8(settings.logo);
    Json::Value outputs(Json::arrayValue);
    for (const ReportOutput& output : settings.outputs) {
        Json::Value element(Json::objectValue);
        element["title"] = utility::to_utf8(output.title);
        element["value"] = utility::to_utf8(output.value);
        outputs.append(element);
    }
    root["outputs"] = outputs;
    return measurement_results::styled_text(root);
}

bool store_report_settings(const ReportSettings& settings)
{
    const std::wstring text = utility::to_wstring(settings_text(settings), CP_UTF8);
    return with_key(settings_key, [&text](const GUID& key) { return cam::store_third_party_string(key, text); });
}

void read_report_settings(const std::string& text, ReportSettings& settings)
{
    Json::Value root;
    if (!text.empty() && !utility::parse_json(text, root))
        utility::write_log(L"MeasurementReportGenerationTab::LoadReportSettings - the stored report settings do not "
                           L"parse; what was read is used\n");
    settings.header = utf8_member(root, "header");
    if (settings.header.empty())
        settings.header = translate(L"Measurement Report");
    const std::wstring logo = utf8_member(root, "logo");
    if (stored_file_usable(logo))
        settings.logo = logo;
    // Cleared before the type test, so a text without a list of outputs leaves none, whereas a
    // refused logo keeps the caller's.
    settings.outputs.clear();
    const Json::Value& outputs = utility::json_member(root, "outputs");
    if (!outputs.isArray() && !outputs.isObject())
        return;
    for (const Json::Value& element : outputs)
        if (readable_output(element))
            settings.outputs.push_back({utf8_member(element, "title"), utf8_member(element, "value")});
}

void load_report_settings(ReportSettings& settings)
{
    std::wstring text;
    // Without an application object `text` stays empty; an empty text is read without a trace
    // line.
    with_key(settings_key, [&text](const GUID& key) { return cam::load_third_party_string(key, text); });
    read_report_settings(utility::to_utf8(text), settings);
}

std::vector<std::wstring> load_report_list()
{
    std::vector<std::wstring> paths;
    with_key(list_key, [&paths](const GUID& key) { return cam::load_third_party_string_list(key, paths); });
    return paths;
}

bool store_report_list(const std::vector<std::wstring>& paths)
{
    return with_key(list_key, [&paths](const GUID& key) { return cam::store_third_party_string_list(key, paths); });
}

bool append_report(const std::wstring& path)
{
    std::vector<std::wstring> paths = load_report_list();
    paths.push_back(path);
    return store_report_list(paths);
}

bool add_report(const std::wstring& path)
{
    std::vector<std::wstring> paths = load_report_list();
    // False here means the path was listed; a failed store below gives false too, so the caller
    // cannot tell the two apart.
    if (std::find(paths.begin(), paths.end(), path) != paths.end())
        return false;
    paths.push_back(path);
    return store_report_list(paths);
}

bool remove_report(const std::wstring& path)
{
    std::vector<std::wstring> paths = load_report_list();
    // The list is stored even when nothing matched: the result tells of the store, not of whether
    // the path was listed.
    std::erase(paths, path);
    return store_report_list(paths);
}

std::vector<std::wstring> listed_reports()
{
    std::vector<std::wstring> paths = load_report_list();
    std::sort(paths.begin(), paths.end());
    // `std::unique` drops only equal neighbours, so the sort must come before it. The file test
    // follows, so each path is looked up once.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::erase_if(paths, [](const std::wstring& path) { return !stored_file_usable(path); });
    return paths;
}

std::wstring report_date(const std::wstring& path)
{
    std::tm parts{};
    if (is_share_path(path) || !measurement_results::local_file_time(path, measurement_results::file_time_kind::creation, parts))
        return {};
    // `tm_mon` counts from 0 and `tm_year` from 1900: day 5, month 0, year 124 gives "05/01/2024".
    return utility::format(L"%02d/%02d/%d %02d:%02d:%02d", parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900,
                           parts.tm_hour, parts.tm_min, parts.tm_sec);
}

bool is_share_path(const std::wstring& path)
{
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    // The size test must stay first, as it keeps both reads inside the text. Slash and backslash
    // may be mixed.
    return path.size() >= 2 && separator(path[0]) && separator(path[1]);
}

bool stored_file_usable(const std::wstring& path)
{
    return is_share_path(path) || utility::regular_file_found(path);
}

}  // namespace probing::report
