/*
 * Answers text keys from the tables of one global translator, the current language first and the
 * built-in texts as a fallback. load_translator creates it, fills the built-in table from the
 * module's resource and loads the language file of the configured code; later calls read the file
 * again only when the code or the file's time has changed. Custom translations come from a
 * separate file and sit between the two. Even a lookup can write, because translate adds unknown
 * keys to missing_keys. Texts used as formats go through translate_format, which accepts a
 * translation only when its specifiers fit.
 */
#include "app/translator.h"

#include "app/folders.h"
#include "app/message_box.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/definition_problems.h"
#include "utility/debug_log.h"
#include "utility/file_state.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"

#include <windows.h>

#include <json/value.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <vector>

namespace probing {

namespace {

constexpr wchar_t caption[] = L"Torvane Probing";

std::unique_ptr<translator> the_translator;

std::int64_t file_time_of(const std::wstring& path)
{
    // The error_code overload keeps a missing file from throwing; the result is then 0, the value
    // file_time has when nothing is loaded.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(utility::file_system_path(path), error);
    if (error)
        return 0;
    const auto system_time = std::chrono::file_clock::to_sys(time);
    return std::chrono::floor<std::chrono::seconds>(system_time).time_since_epoch().count();
}

std::wstring from_utf8(const std::string& text) { return utility::to_wstring(text, CP_UTF8); }

// Copies the string members of a JSON object into `table`.
void add_string_members(const Json::Value& object, text_table& table)
{
    if (!object.isObject())
        return;
    // Members that are not strings, such as nested objects or numbers, are passed over, and a key
    // already in the table gets the new text.
    for (auto member = object.begin(); member != object.end(); ++member)
        if (member->isString())
            table[from_utf8(member.name())] = from_utf8(member->asString());
}

// The language file under `folder`; empty, with a trace, when the folder has no value.
std::wstring language_file_in(const std::wstring& folder, const wchar_t* which, const std::wstring& code)
{
    if (folder.empty()) {
        utility::write_log(utility::format(L"language_file_path() - No %s directory, skipped\n", which));
        return {};
    }
    return join_path(folder, {L"translation", code + L".json"});
}

}  // namespace

translator::translator() = default;
translator::~translator() = default;

std::wstring translator::translate(const std::wstring& key)
{
    // With use_builtin off, the built-in entry is a null pointer and the loop passes over it.
    // missing_keys comes last, so a remembered key never hides a real translation.
    for (const text_table* table : {&language_table, &custom_table, use_builtin ? &builtin_table : nullptr,
                                    &missing_keys})
        if (table)
            if (auto found = table->find(key); found != table->end())
                return found->second;
    if (utility::is_number(key))
        return key;
    return missing_keys.emplace(key, key).first->second;
}

std::wstring translator::language_file_path(const std::wstring& code) const
{
    const std::wstring installed = language_file_in(app_directory(), L"app", code);
    if (!installed.empty() && utility::file_exists(installed))
        return installed;
    // This path comes back without a test that the file exists, so load() tests it again.
    return language_file_in(shared_directory(), L"shared", code);
}

bool translator::load(const std::wstring& code)
{
    // Cleared before the early returns, so after a failed load the language is empty and
    // load_unless_current tries again on the next call. builtin_table is kept, which leaves the
    // built-in texts as the fallback.
    language.clear();
    file_time = 0;
    language_table.clear();
    custom_table.clear();
    missing_keys.clear();
    const std::wstring path = language_file_path(code);
    if (path.empty() || !utility::file_exists(path)) {
        message_box(caption, utility::format(L"Failed to load language %s", code));
        return false;
    }
    auto parsed = std::make_unique<Json::Value>();
    // A file that does not read is named once for each state of it: a post loads its language
    // for every call.
    if (const std::wstring refusal = utility::read_json_file(path, *parsed); !refusal.empty()) {
        if (utility::is_new_file_state(path, refusal, L"language")) {
            utility::write_log(
                utility::format(L"translator::load() - The language file %s is not taken: %s\n", path, refusal));
            message_box(caption, utility::format(L"Failed to parse language %s", code));
        }
        return false;
    }
    language = code;
    document = std::move(parsed);
    file_time = file_time_of(path);
    add_string_members(*document, language_table);
    return true;
}

bool translator::load_unless_current(const std::wstring& code)
{
    // If the file has disappeared since it was loaded, its time reads as 0, which differs from the
    // stored time, and load() runs.
    if (!language.empty() && code == language && file_time_of(language_file_path(code)) == file_time)
        return true;
    return load(code);
}

bool translator::load_custom_translations(const std::wstring& path)
{
    if (path.empty()) {
        message_box(caption, L"Failed to load custom translation");
        return false;
    }
    Json::Value root;
    if (!utility::file_exists(path)) {
        message_box(caption, L"Failed to load language translation");
        return false;
    }
    // A definition's translation table that cannot be used is named with the reason.
    if (const std::wstring refusal = utility::read_json_file(path, root); !refusal.empty()) {
        cnc_definition::custom_cycles::report_broken_definition(path, refusal);
        return false;
    }
    if (!root.isObject()) {
        cnc_definition::custom_cycles::report_broken_definition(path, L"it is not an object");
        return false;
    }
    std::vector<std::string> codes = root.getMemberNames();
    std::sort(codes.begin(), codes.end());
    // custom_table merges the languages, so the sorted order decides: with one key under both "de"
    // and "en", the "en" text stays. custom_tables_by_language keeps them apart.
    for (const std::string& code : codes) {
        const Json::Value& texts = root[code];
        if (!texts.isObject())
            continue;
        text_table table;
        add_string_members(texts, table);
        for (const auto& [key, text] : table)
            custom_table[key] = text;
        // Moved only after the loop above has read it; an earlier table for the same code is
        // replaced as a whole.
        custom_tables_by_language[from_utf8(code)] = std::move(table);
    }
    return true;
}

int translator::char_width() const
{
    return language == L"ja" || language == L"ko" || language == L"zh" ? 14 : 7;
}

translator* global_translator() { return the_translator.get(); }

translator& ensure_global_translator()
{
    if (!the_translator)
        the_translator = std::make_unique<translator>();
    return *the_translator;
}

void delete_global_translator() { the_translator.reset(); }

std::wstring translate(const std::wstring& key)
{
    return the_translator ? the_translator->translate(key) : std::wstring();
}

std::wstring translate_format(const std::wstring& key)
{
    std::wstring english = key;
    if (the_translator)
        if (auto found = the_translator->builtin_table.find(key); found != the_translator->builtin_table.end())
            english = found->second;
    const std::wstring translated = translate(key);
    const auto expected = utility::format_specifiers(english);
    const auto given = utility::format_specifiers(translated);
    // This form of std::equal also compares the lengths: for a key with two %s, a translation with
    // just one is unequal, and the English text is used.
    const bool same = std::equal(expected.begin(), expected.end(), given.begin(), given.end(),
                                 [](const auto& a, const auto& b) { return a.kind == b.kind; });
    return same ? translated : english;
}

bool load_translator()
{
    // Must come before the built-in table is read, as that looks in the current resource module;
    // the destructor puts the old handle back on return.
    resource_handle_switch use_addin_resources;
    if (!the_translator) {
        the_translator = std::make_unique<translator>();
        the_translator->builtin_table = load_builtin_translations();
    }
    std::wstring code = read_app_language();
    if (code.empty())
        code = L"en";
    return the_translator->load_unless_current(code);
}

void set_use_builtin_translations(bool use) { ensure_global_translator().use_builtin = use; }

text_table builtin_translations() { return ensure_global_translator().builtin_table; }

text_table load_builtin_translations()
{
    text_table table;
    Json::Value root;
    if (utility::load_json_resource(root))
        add_string_members(root, table);
    return table;
}

bool is_language_code(const std::wstring& word)
{
    static const std::array<const wchar_t*, 14> codes = {L"de", L"en", L"es", L"fr", L"zh", L"ja", L"ko",
                                                         L"cs", L"fi", L"it", L"pl", L"sv", L"tr", L"pt_br"};
    // The list is needed for "pt_br", whose underscore the form test below turns down. "en-US"
    // passes that test by its form; "EN" and "en_US" do not.
    for (const wchar_t* code : codes)
        if (word == code)
            return true;
    const auto lower = [](wchar_t c) { return c >= L'a' && c <= L'z'; };
    const auto letter = [&](wchar_t c) { return lower(c) || (c >= L'A' && c <= L'Z'); };
    if (word.size() == 2)
        return lower(word[0]) && lower(word[1]);
    return word.size() == 5 && lower(word[0]) && lower(word[1]) && word[2] == L'-' && letter(word[3]) &&
           letter(word[4]);
}

text_table builtin_english_table()
{
    // An empty table counts as none, since ensure_global_translator makes a translator without
    // filling it.
    if (the_translator && !the_translator->builtin_table.empty())
        return the_translator->builtin_table;
    resource_handle_switch use_addin_resources;
    return load_builtin_translations();
}

}  // namespace probing
