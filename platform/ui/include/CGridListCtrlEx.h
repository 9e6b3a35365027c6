// Headless stand-in for the subset of the CGridListCtrlEx grid list kit that the add-in uses.
//
// Choices of this stand-in:
// - Columns carry a trait. A click (NM_CLICK, reflected; the parent sees it too) on a cell of a
//   CGridColumnTraitImage column moves the cell to the trait's next picture (after the last, the
//   first) and runs OnEditComplete with LVIF_IMAGE. With a small image list the first 16 pixels of
//   a cell are its picture; a CGridColumnTraitEdit cell clicked right of them opens a text editor
//   over the cell, but only while the cell's picture is one the trait marks editable (a cell
//   whose picture the trait does not know counts as editable). Enter or the editor losing the
//   focus ends the edit with LVIF_TEXT; Escape drops it.
// - OnEditComplete applies the picture or text to the cell, sends LVN_ENDLABELEDITW to the parent
//   and then posts the kit's notice to the parent: one process-wide (message, wParam, lParam)
//   that the program sets with set_end_edit_notice; none by default.
// - The cell margin, visual styles and the default row trait are stored only; CGridRowTraitXP
//   has no effect. The hidden label column is column 0 with width 0.
// - AddCheckBoxImages adds the two check pictures (unchecked, then checked) to an image list and
//   answers the index of the first; the list remembers it for the window pictures.
#pragma once

#include <afxcmn.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGridRowTrait {
public:
    virtual ~CGridRowTrait() = default;
};
class CGridRowTraitXP : public CGridRowTrait {};

class CGridColumnTrait {
public:
    virtual ~CGridColumnTrait() = default;
};
class CGridColumnTraitText : public CGridColumnTrait {};

class CGridColumnTraitImage : public CGridColumnTraitText {
public:
    struct picture {
        int index;
        std::wstring text;
        bool editable;
    };
    void AddImageIndex(int index, const std::wstring& text = L"", bool editable = true) {
        pictures_.push_back({index, text, editable});
    }
    void SetToggleSelection(bool toggle) { toggle_ = toggle; }
    const std::vector<picture>& pictures() const { return pictures_; }
    int next_picture(int current) const;
    bool editable(int picture_index) const;  // true for a picture it does not know

private:
    std::vector<picture> pictures_;
    bool toggle_ = false;
};

class CGridColumnTraitEdit : public CGridColumnTraitImage {};

class CGridListCtrlEx : public CListCtrl {
public:
    CGridListCtrlEx() = default;
    ~CGridListCtrlEx() override;

    void SetCellMargin(double margin) { m_margin = margin; }
    double GetCellMargin() const { return m_margin; }
    void SetDefaultRowTrait(CGridRowTrait* trait) { m_row_trait.reset(trait); }  // owned
    CGridRowTrait* GetDefaultRowTrait() const { return m_row_trait.get(); }
    void EnableVisualStyles(bool enable) { m_visual_styles = enable; }
    bool visual_styles() const { return m_visual_styles; }
    int InsertHiddenLabelColumn();
    // The trait is owned by the list.
    int InsertColumnTrait(int column, const std::wstring& heading, int format = LVCFMT_LEFT, int width = -1,
                          int sub_item = -1, CGridColumnTrait* trait = nullptr);
    CGridColumnTrait* GetColumnTrait(int column) const;
    void SetEmptyMarkupText(const std::wstring& text) { m_empty_text = text; }
    const std::wstring& GetEmptyMarkupText() const { return m_empty_text; }
    static int AddCheckBoxImages(CImageList& list);
    // The index of the unchecked picture AddCheckBoxImages added to `list` (the checked one
    // follows); -1 for none. The window pictures draw these two as check boxes.
    static int check_box_images_of(HIMAGELIST list);

    // Applies the edit to the cell, sends LVN_ENDLABELEDITW to the parent, posts the notice.
    virtual void OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info);

    // The notice posted to the list's parent after every end of edit.
    struct notice {
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
    };
    static void set_end_edit_notice(std::optional<notice> notice);

protected:
    afx_msg BOOL OnClickCell(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    friend class grid_cell_editor;
    void begin_text_edit(int row, int column);
    void end_text_edit(bool apply);
    RECT cell_rect(int row, int column) const;

    double m_margin = 1.0;
    bool m_visual_styles = false;
    std::unique_ptr<CGridRowTrait> m_row_trait;
    std::vector<std::unique_ptr<CGridColumnTrait>> m_traits;  // by column
    std::wstring m_empty_text;
    std::unique_ptr<CEdit> m_editor;
    int m_edit_row = -1, m_edit_column = -1;
};
