// The Language page of the probing settings panel: the language choice and the editor of the
// translations of every text key, page by page.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Orders keys by their UTF-16 code units, as the platform's wide strings compare.
struct Utf16Less {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

class TranslationTab : public TabDialog {
public:
    static constexpr UINT template_id = 6401;
    static constexpr UINT WM_UPDATE_ROW = 33002;  // wParam: the row index
    static constexpr std::size_t page_size = 20;

    using entry_map = std::map<std::wstring, std::wstring, Utf16Less>;

    struct EntryRow {
        bool visible = false;
        CustomButtonCtrl button;
        TxtEditCtrl translation;
        TxtEditCtrl english;
        TxtEditCtrl key;  // disabled
    };

    TranslationTab();
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;

    void FillPageList();
    void ApplyTextFilter();
    void ShowPage();
    void OnFilterUnknown();
    void OnTextFilterChanged();
    void OnLanguageSelected();
    void OnUpdateRow(int index);
    void LayoutControls();

    std::array<StaticHeader, 2> headers;
    std::array<WStaticTransparent, 4> labels;
    ComboBoxCtrl languages;  // 6402
    ComboBoxCtrl pages;      // 6403
    CheckButtonCtrl filter_unknown;  // 6404
    TxtEditCtrl text_filter;
    std::vector<std::unique_ptr<EntryRow>> rows;

    std::wstring filter_text;
    entry_map source;
    entry_map filtered;
    entry_map current_page;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM tag);
    afx_msg LRESULT OnUpdateRowMessage(WPARAM index, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void TouchAllKeys();
    void CreateRows();
    void ShowRow(EntryRow& row, bool visible);
    std::wstring SelectedCode() const;
};
