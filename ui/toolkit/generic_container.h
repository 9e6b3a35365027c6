// A box of name/value rows with move up, move down, new, edit and delete buttons.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/static_controls.h"

#include <afxwin.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// One row: its window, and the name and value labels (children of the container).
class GenericRowContainer : public CWnd {
public:
    WStaticTransparent name_label;
    WStaticTransparent value_label;
};

struct GenericContainerOptions {
    int row_count = 3;
    std::array<bool, 4> flags{true, true, true, true};  // kept for the owner
    int value = 1;                                      // kept for the owner
    // Posted for delete, edit, new, move up and move down.
    std::array<UINT, 5> messages{toolkit::WM_CONTAINER_DELETE, toolkit::WM_CONTAINER_EDIT, toolkit::WM_CONTAINER_NEW,
                                 toolkit::WM_CONTAINER_MOVE_UP, toolkit::WM_CONTAINER_MOVE_DOWN};
};

class GenericContainer : public CWnd {
public:
    static constexpr int new_button_id = 10100;
    static constexpr int delete_button_id = 10101;
    static constexpr int edit_button_id = 10102;
    static constexpr int move_up_button_id = 10103;
    static constexpr int move_down_button_id = 10104;

    using CWnd::Create;
    // The container window and everything in it; 0.
    int Create(CWnd* parent, int id, const CRect& rect, const GenericContainerOptions& options = {});
    void SetRowName(int row, const std::wstring& text);
    void SetRowValue(int row, const std::wstring& text);
    // Places the container at `rect`'s top left and its controls inside; its height.
    int Layout(const CRect& rect);

    std::vector<std::unique_ptr<GenericRowContainer>> rows;
    CustomIconMessageButton move_up_button, move_down_button, delete_button, edit_button, new_button;
    StaticBox frame;
    StaticBox separator;
    GenericContainerOptions options;
    int num_id = -1;  // the owner's index of the entry shown

protected:
    afx_msg void OnDelete() { post(0); }
    afx_msg void OnEdit() { post(1); }
    afx_msg void OnNew() { post(2); }
    afx_msg void OnMoveUp() { post(3); }
    afx_msg void OnMoveDown() { post(4); }
    DECLARE_MESSAGE_MAP()

private:
    void post(int command);
};
