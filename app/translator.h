// Translation of text keys (English texts or identifiers) into the current language.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Json {
class Value;
}

namespace probing {

using text_table = std::map<std::wstring, std::wstring>;

class translator {
public:
    translator();
    ~translator();
    translator(const translator&) = delete;
    translator& operator=(const translator&) = delete;

    // The first hit of the language table, the custom table, the built-in table (while
    // use_builtin is set) and the missing keys. A key found nowhere comes back unchanged and,
    // unless it reads as a number, is remembered as missing.
    std::wstring translate(const std::wstring& key);
    // Loads the language file of `code`; one message box and false when it cannot be read or parsed.
    bool load(const std::wstring& code);
    // True without reading anything when `code` is loaded and its file's time is unchanged;
    // otherwise load(code).
    bool load_unless_current(const std::wstring& code);
    // "translation/<code>.json" of the installation folder when it can be read, otherwise of
    // the shared folder; folders without a registry value are skipped.
    std::wstring language_file_path(const std::wstring& code) const;
    // Reads a custom translation file (one object of language codes, each an object of texts)
    // into custom_table and custom_tables_by_language; the caller empties custom_table first.
    bool load_custom_translations(const std::wstring& path);
    // Pixel width of one character in owner-drawn menus.
    int char_width() const;

    std::wstring language;
    std::int64_t file_time = 0;  // whole seconds; 0 when none
    bool use_builtin = true;
    text_table language_table;
    text_table builtin_table;
    text_table custom_table;
    std::map<std::wstring, text_table> custom_tables_by_language;
    text_table missing_keys;
    std::unique_ptr<Json::Value> document;  // the parsed language file
};

// The global translator; null until load_translator, set_use_builtin_translations or
// builtin_translations creates it.
translator* global_translator();
// Creates the global translator when it is missing (with an empty built-in table).
translator& ensure_global_translator();
// Deletes the global translator; the library does it when it unloads.
void delete_global_translator();

// The global translator's text for `key`; empty without a global translator.
std::wstring translate(const std::wstring& key);
// The translation of `key` for use as a format: the translation when its conversion
// specifiers match those of the key's built-in English text (the key itself when it has
// none) in count, order and argument kind; that English text otherwise.
std::wstring translate_format(const std::wstring& key);
// Makes the global translator current for the registry language ("en" when none), with
// the add-in as resource module; loads the language file unless it is already loaded and
// unchanged. True when the language is loaded.
bool load_translator();
void set_use_builtin_translations(bool use);
// A copy of the global translator's built-in table.
text_table builtin_translations();
// The string members of the add-in's JSON resource 6405 of the current resource module;
// empty when it is missing or does not parse.
text_table load_builtin_translations();
// One of the add-in's language codes, or a code of the form "xx" or "xx-YY" (lower-case
// letters, then any two letters): a word that is safe in a language file's name.
bool is_language_code(const std::wstring& word);
// The built-in English table for a translator of its own: the global translator's when it
// has one, else read from the add-in's resource.
text_table builtin_english_table();

}  // namespace probing
