/*
 * Lists translation entries page by page and saves an edited one to the selected language's JSON
 * file. The data narrows in steps: source is a copy of a translator table, filtered is what passes
 * the text filter, and current_page is the slice on show. A change of filter or language rebuilds
 * from the affected step down and ends in ShowPage, which refills a fixed pool of row controls.
 * The built-in translations are switched off while the page is in use and on again when the panel
 * closes.
 */
#include "ui/settings/translation_tab.h"

#include "app/folders.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "ui/settings/settings_grid.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <iterator>

namespace {

// The code is the value behind the combo item and also selects the language file; the name is what
// the list shows.
struct language {
    const wchar_t* code;
    const wchar_t* name;
};
const language languages_offered[] = {
    {L"de", L"German"},  {L"en", L"English"}, {L"es", L"Spanish"}, {L"fr", L"French"},
    {L"zh", L"Chinese"}, {L"ja", L"Japanese"}, {L"ko", L"Korean"}, {L"cs", L"Czech"},
    {L"fi", L"Finnish"}, {L"it", L"Italian"}, {L"pl", L"Polish"},  {L"sv", L"Swedish"},
    {L"tr", L"Turkish"}, {L"pt_br", L"Portuguese Brazilian"},
};

constexpr wchar_t caption[] = L"Torvane Probing";

// The UTF-16 code units of one character.
int units_of(wchar_t c, char16_t (&units)[2]) {
    const auto code = static_cast<std::uint32_t>(c);
    // Where wchar_t has 16 bits this branch takes all characters; the split below matters where it
    // has 32.
    if (code < 0x10000) {
        units[0] = static_cast<char16_t>(code);
        return 1;
    }
    // For 0x1F600 the offset is 0xF600: its upper bits 0x3D give 0xD83D and its lower ten bits
    // 0x200 give 0xDE00.
    units[0] = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    return 2;
}

// Makes a copy, so filtering and paging never touch the translator's own table.
template <class Table>
TranslationTab::entry_map entries_of(const Table& table) {
    return {table.begin(), table.end()};
}

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

}  // namespace

// Orders by UTF-16 code units whatever the width of wchar_t. Character 0x1F600 thus sorts before
// 0xFF01, because its first unit is 0xD83D.
bool Utf16Less::operator()(const std::wstring& a, const std::wstring& b) const {
    // The first character that differs decides; equal characters give equal units.
    const auto [at_a, at_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // The end of b is tested first, so equal strings give false, as a strict ordering must. "ab"
    // comes before "abc" through the next line.
    if (at_b == b.end()) return false;
    if (at_a == a.end()) return true;
    char16_t left[2], right[2];
    const int left_count = units_of(*at_a, left), right_count = units_of(*at_b, right);
    return std::lexicographical_compare(left, left + left_count, right, right + right_count);
}

TranslationTab::TranslationTab() : TabDialog(template_id, nullptr, true) { title = probing::translate(L"Language"); }

BEGIN_MESSAGE_MAP(TranslationTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &TranslationTab::OnPageCommand)
    ON_MESSAGE(TranslationTab::WM_UPDATE_ROW, &TranslationTab::OnUpdateRowMessage)
    ON_CBN_SELENDOK(6402, &TranslationTab::OnLanguageSelected)
    ON_CBN_SELENDOK(6403, &TranslationTab::ShowPage)
    ON_BN_CLICKED(6404, &TranslationTab::OnFilterUnknown)
END_MESSAGE_MAP()

BOOL TranslationTab::OnInitDialog() {
    TabDialog::OnInitDialog();
    for (StaticHeader& header : headers) header.white_background = true;
    headers[0].CreateControl(L"Language", this);
    labels[0].CreateControl(L"Selected Language", 0, this);
    languages.CreateControl(this, 6402);
    // The code is stored as the item's value, which is how SelectValue below finds the
    // translator's language.
    for (const language& offered : languages_offered) languages.AddItem(offered.name, std::wstring(offered.code));
    headers[1].CreateControl(L"Translations", this);
    labels[1].CreateControl(L"Pages", 0, this);
    pages.CreateControl(this, 6403);
    labels[2].CreateControl(L"Filter Unknown Translations", 0, this);
    filter_unknown.CreateControl(L"", this, 6404);
    labels[3].CreateControl(L"Text filter", 0, this);
    text_filter.CreateControl(this);

    probing::translator& translator = probing::ensure_global_translator();
    languages.SelectValue(translator.language);
    // Source has to be filled before TouchAllKeys, and filtered before FillPageList and
    // CreateRows, which read them.
    source = entries_of(translator.builtin_table);
    filtered = source;
    filtered.erase(std::wstring());  // an empty key is never listed
    // Comes before the lookups that follow, so they run with the built-in translations off.
    probing::set_use_builtin_translations(false);
    TouchAllKeys();
    FillPageList();
    UpdateData(FALSE);
    CreateRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void TranslationTab::TouchAllKeys() {
    // The returned texts are ignored; the lookups are made only for their effect inside the
    // translator.
    for (const auto& entry : source) probing::translate(entry.first);
}

// Makes the pool of rows from the first entries, at most page_size of them. It runs once, and
// later pages reuse these controls, so the pool never grows.
void TranslationTab::CreateRows() {
    for (const auto& [key, text] : filtered) {
        if (rows.size() == page_size) break;
        auto row = std::make_unique<EntryRow>();
        // The row's index goes with the button, since OnUpdateRow needs it to find the row.
        row->button.CreateControl(L"Update", this, WM_UPDATE_ROW, static_cast<int>(rows.size()));
        row->translation.CreateScrollingControl(this);
        row->english.CreateScrollingControl(this);
        row->key.CreateScrollingControl(this);
        // OnUpdateRow reads the key back from this box, so the user must not be able to change it.
        row->key.EnableWindow(FALSE);
        row->translation.SetWindowTextW(probing::translate(key));
        row->english.SetWindowTextW(text);
        row->key.SetWindowTextW(key);
        row->visible = true;
        rows.push_back(std::move(row));
    }
}

void TranslationTab::FillPageList() {
    pages.ResetContent();
    // The values are held beside the list items and must be cleared with them, or the two would no
    // longer match.
    pages.item_values.clear();
    // The extra one holds a partly filled last page and gives an empty list its page 1.
    const std::size_t count = filtered.size() / page_size + 1;
    for (std::size_t i = 0; i < count; ++i)
        pages.AddItem(probing::translate(L"Page") + L" " + std::to_wstring(i + 1), static_cast<int>(i));
    // Selecting from code sends no notification, so callers run ShowPage themselves.
    pages.SetCurSel(0);
}

// Rebuilds filtered from source, so a shorter filter brings entries back. An entry passes when its
// key, its text or its current translation contains the filter, with case respected. An empty
// filter matches everything except the empty key.
void TranslationTab::ApplyTextFilter() {
    filtered.clear();
    for (const auto& [key, text] : source) {
        if (key.empty()) continue;
        if (contains(key, filter_text) || contains(text, filter_text) ||
            contains(probing::translate(key), filter_text))
            filtered.emplace(key, text);
    }
}

void TranslationTab::ShowRow(EntryRow& row, bool visible) {
    // LayoutControls reads this flag, so a hidden row takes up no space.
    row.visible = visible;
    for (CWnd* window : {static_cast<CWnd*>(&row.button), static_cast<CWnd*>(&row.translation),
                         static_cast<CWnd*>(&row.english), static_cast<CWnd*>(&row.key)})
        window->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

// Shows the slice of filtered for the selected page by refilling the existing rows. It ends with a
// new layout, as the number of visible rows may have changed.
void TranslationTab::ShowPage() {
    current_page.clear();
    const std::size_t page = pages.GetCount() > 0 ? static_cast<std::size_t>(std::max(0, pages.GetSelectedValue().to_int())) : 0;
    // If page_size were 10, index 2 of 25 entries would cover 20 to 25. An index past the end
    // gives start equal to end, and so an empty page.
    const std::size_t start = std::min(page * page_size, filtered.size());
    const std::size_t end = std::min((page + 1) * page_size, filtered.size());
    auto first = std::next(filtered.begin(), static_cast<long>(start));
    current_page.insert(first, std::next(first, static_cast<long>(end - start)));
    // The loop below takes one row for each entry, so a page larger than the pool must not reach
    // it.
    if (current_page.size() > rows.size()) return;

    probing::translator& translator = probing::ensure_global_translator();
    const bool unknown_only = filter_unknown.GetCheck() == BST_CHECKED;
    std::size_t k = 0;
    for (const auto& [key, text] : current_page) {
        EntryRow& row = *rows[k++];
        // A key missing from the built-in table serves as its own English text and is recorded in
        // missing_keys, the table behind the unknown filter.
        std::wstring english = key;
        if (auto found = translator.builtin_table.find(key); found != translator.builtin_table.end())
            english = found->second;
        else
            translator.missing_keys.emplace(key, key);
        std::wstring translation = probing::translate(key);
        // A translation equal to its key means there is none yet, so the box is left empty for
        // typing.
        if (unknown_only && translation == key) translation.clear();
        row.english.SetWindowTextW(english);
        row.key.SetWindowTextW(key);
        row.translation.SetWindowTextW(translation);
        ShowRow(row, true);
    }
    // k goes on from the last filled row, which hides the leftovers of a fuller page.
    for (; k < rows.size(); ++k) ShowRow(*rows[k], false);
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void TranslationTab::OnFilterUnknown() {
    probing::translator& translator = probing::ensure_global_translator();
    // This is a copy taken now; keys that become known as missing later appear only when this runs
    // again.
    source = filter_unknown.GetCheck() == BST_CHECKED ? entries_of(translator.missing_keys)
                                                      : entries_of(translator.builtin_table);
    filtered = source;
    ApplyTextFilter();
    FillPageList();
    ShowPage();
}

void TranslationTab::OnTextFilterChanged() {
    const std::wstring text = text_filter.GetWindowTextW();
    // A notification without a real change must not rebuild the list, because that would jump back
    // to the first page.
    if (text == filter_text) return;
    filter_text = text;
    ApplyTextFilter();
    FillPageList();
    ShowPage();
}

std::wstring TranslationTab::SelectedCode() const {
    // Without a selection the code is empty, which OnUpdateRow treats as having no file.
    return languages.GetCurSel() < 0 ? std::wstring() : languages.GetSelectedValue().to_wstring();
}

void TranslationTab::OnLanguageSelected() {
    const std::wstring code = SelectedCode();
    if (!probing::write_app_language(code)) {
        // The translator keeps its language: so does the combo, or edits would go to another file.
        languages.SetCurSel(-1);
        languages.SelectValue(probing::ensure_global_translator().language);
        probing::message_box(caption, utility::format(probing::translate_format(L"Failed to select language %s"), code));
        return;
    }
    // Reloads only after the new language code has been written.
    probing::load_translator();
    probing::set_use_builtin_translations(false);
    // SetCheck sends no click, so OnFilterUnknown is called directly. It takes source from the
    // reloaded translator, and TouchAllKeys then walks that new source.
    filter_unknown.SetCheck(BST_UNCHECKED);
    OnFilterUnknown();
    TouchAllKeys();
}

// Stores the row's text first in the translator's table in memory and then in the language file.
// If saving fails, the entry in memory stays and a message names the language.
void TranslationTab::OnUpdateRow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    const EntryRow& row = *rows[static_cast<std::size_t>(index)];
    const std::wstring key = row.key.m_hWnd ? row.key.GetWindowTextW() : std::wstring();
    const std::wstring text = row.translation.m_hWnd ? row.translation.GetWindowTextW() : std::wstring();
    // With the unknown filter on, the text goes to missing_keys, otherwise to language_table.
    probing::translator& translator = probing::ensure_global_translator();
    (filter_unknown.GetCheck() == BST_CHECKED ? translator.missing_keys : translator.language_table)[key] = text;

    const std::wstring code = SelectedCode();
    const std::wstring path = code.empty() ? std::wstring() : translator.language_file_path(code);
    Json::Value root;
    // A file that does not read whole is named and not saved over: its other entries stay.
    const std::wstring refusal = path.empty() ? L"no file" : utility::read_json_file(path, root);
    if (!refusal.empty())
        utility::write_log(L"TranslationTab::OnUpdateRow() - The language file " + path + L" is not saved over: " + refusal +
                           L"\n");
    // A file without content starts as an empty object. After a refusal this has no effect, since
    // stored is false then anyway.
    if (root.isNull()) root = Json::Value(Json::objectValue);
    // Only an object can take a member by name; an array or plain value at the top is neither
    // changed nor overwritten.
    bool stored = refusal.empty() && root.isObject();
    if (stored) {
        // The whole document was read before, so writing it back changes this one entry and keeps
        // the others.
        root[utility::to_utf8(key)] = utility::to_utf8(text);
        stored = utility::write_json_file_utf8(path, root);
    }
    if (!stored)
        probing::message_box(caption, utility::format(probing::translate_format(L"Failed to save language %s"), code) +
                                          probing::cut_file_note(path));
}

LRESULT TranslationTab::OnUpdateRowMessage(WPARAM index, LPARAM) {
    OnUpdateRow(static_cast<int>(index));
    return 0;
}

LRESULT TranslationTab::OnPageCommand(WPARAM code, LPARAM tag) {
    switch (code) {
    case toolkit::code_value_changed:
        changed = true;
        // The tag carries the id of the control that changed, so only the filter box starts new
        // filtering.
        if (text_filter.m_hWnd && tag == text_filter.GetDlgCtrlID()) OnTextFilterChanged();
        break;
    case toolkit::code_refresh_all: changed = true; break;
    // Pairs with code_panel_closes: off whenever the page is shown, on once the panel ends.
    case toolkit::code_page_shown_other:
        LayoutControls();
        probing::set_use_builtin_translations(false);
        break;
    case toolkit::code_panel_closes: probing::set_use_builtin_translations(true); break;
    default: break;
    }
    return 0;
}

void TranslationTab::OnSize(UINT type, int cx, int cy) {
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void TranslationTab::LayoutControls() {
    // The filter box is the last of the fixed controls to be created, so its window shows that the
    // others exist too.
    if (!text_filter.m_hWnd) return;
    SettingsGrid grid(*this);
    grid.Header(headers[0]);
    grid.Row(labels[0], languages);
    grid.Header(headers[1]);
    grid.Row(labels[1], pages);
    grid.Row(labels[2], filter_unknown);
    grid.Row(labels[3], text_filter);
    const int right = grid.R - t(8);
    // Leaves a strip at the right for the Update button, which is t(48) wide.
    const int edit_width = right - (grid.x + t(2) + t(48));
    const int e = 3 * t(20);
    int y = grid.y;
    for (const auto& row : rows) {
        // Skipped rows do not advance y, so the visible ones stay without gaps.
        if (!row->visible) continue;
        // With t(n) = n and y = 0, the translation box starts at 24, the English one at 88 and the
        // key at 152. The next row starts from 176.
        const int y1 = y + 3 * t(8);
        row->button.MoveWindow(right - t(48), y1 + t(4), t(48), t(36));
        row->translation.MoveWindow(grid.x, y1, edit_width, e);
        row->english.MoveWindow(grid.x, y1 + e + t(4), edit_width, e);
        const int key_y = y1 + 2 * (e + t(4));
        row->key.MoveWindow(grid.x, key_y, edit_width, t(20));
        y = key_y + t(20) + t(4);
    }
    // Here y is below the last visible row, or below the grid when no row is visible.
    grid.Finish(*this, y);
}
