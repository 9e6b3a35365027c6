// The base of the grid lists whose rows each stand for an item of the model with a check
// picture in column 1: the owned image list with the kit's two check pictures, the columns set
// up once, the check-change path that applies a click to the model before the row's check state
// and picture follow, and the end of a cell edit that feeds a clicked picture into that path.
#pragma once

#include "ui/toolkit/grid_list_ctrl.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class operation;
class probe_cycle;
}  // namespace probing

class CheckListCtrl : public GridListCtrl {
public:
    static constexpr int check_column = 1;

    // A column right of the hidden label column: its heading's translation key (empty for none),
    // alignment and width in pixels at 96 dpi (scaled and truncated).
    struct column {
        std::wstring heading;
        int format;
        int width;
    };
    struct layout {
        int picture_size;             // 16 or 24 pixels
        bool check_text;              // column 1 also holds editable text (the kit's edit trait)
        std::vector<column> columns;  // column 1 first
    };

    // A cell's picture. For the check column of a listed row the check-change path: a check
    // (the row's check state is not set and the picture is the checked one) or an uncheck (the
    // unchecked picture) is applied to the model first; only an applied change sets the row's
    // check state, a refused uncheck puts the checked picture back and a refused check leaves
    // refused_check_picture.
    void SetCellImage(int row, int sub_item, int picture);
    // The kit's handler, then a changed check picture into the check-change path, or a typed
    // text of the check column to the list's own handling.
    void OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info) override;

    int unchecked_picture() const { return unchecked_; }
    int checked_picture() const { return unchecked_ + 1; }

protected:
    // The application's current probing operation and its current cycle; null when missing.
    static std::shared_ptr<probing::operation> current_operation();
    static std::shared_ptr<probing::probe_cycle> current_cycle();

    // The start of every refill: the empty-list text, no rows, the columns set up when they are
    // not ready.
    void begin_refill(const layout& columns);
    // Sets the cell's picture and nothing else.
    void set_picture(int row, int sub_item, int picture);
    // Appends a row with its item text.
    void insert_row(int row, const std::wstring& text);

    // The row stands for an item of the model.
    virtual bool listed(int row) const = 0;
    // Applies a check or an uncheck of the row's item to the model; false when it is refused.
    virtual bool apply_check(int row, bool checked) = 0;
    // After an applied change has set the row's check state.
    virtual void check_applied(int row, bool checked);
    // The picture a refused check leaves on the row: the checked one unless the list says.
    virtual int refused_check_picture(int row) const;
    // A text typed into the check column of a row.
    virtual void text_edited(int row, const std::wstring& text);

private:
    void set_up_columns(const layout& columns);

    CImageList images_;
    bool columns_ready_ = false;
    int unchecked_ = 0;
};
