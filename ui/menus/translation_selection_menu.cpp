#include "ui/menus/translation_selection_menu.h"

#include "app/translator.h"

namespace probing {

namespace {

// The key's text in the current language, else in the custom table, else the key itself,
// which is then remembered as missing. The built-in English table is not asked.
std::wstring shown_text(translator& words, const std::wstring& key)
{
    if (auto found = words.language_table.find(key); found != words.language_table.end()) return found->second;
    if (auto found = words.custom_table.find(key); found != words.custom_table.end()) return found->second;
    words.missing_keys[key] = key;
    return key;
}

}  // namespace

bool TranslationSelectionMenu::PickAtCursor(std::wstring& key)
{
    TranslationSelectionMenu menu;
    return menu.pick(key);
}

bool TranslationSelectionMenu::pick(std::wstring& key) { return choose(results_, key); }

void TranslationSelectionMenu::build()
{
    translator& words = ensure_global_translator();
    char_width = words.char_width();
    for (const auto& [group, texts] : words.custom_tables_by_language) {
        if (texts.empty()) continue;
        const int size = static_cast<int>(texts.size());
        submenu_record& record = submenu(group, -1);
        for (const auto& [key, own_text] : texts) {
            const UINT id = add_entry(record, L"Add Translation", size, -1, shown_text(words, key));
            add_run(id, own_text);
            results_[id] = key;
        }
    }
}

}  // namespace probing
