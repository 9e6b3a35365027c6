// One row of the cycle editor's editable lists: duplicate, edit and delete, up to three caption
// and value lines in a frame, a bar and the move buttons. The row owns its windows; Layout and
// Destroy touch only them (every missing one is skipped), so the rows of every list share them.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <vector>
#include <memory>
#include <string>

namespace Json {
class Value;
}

class EditableListRow {
public:
    struct Line {
        std::unique_ptr<WStaticTransparent> caption, value;
    };

    EditableListRow() = default;
    EditableListRow(EditableListRow&&) noexcept = default;
    EditableListRow& operator=(EditableListRow&&) = delete;
    ~EditableListRow() { Destroy(); }

    // A group of a cycle's "toolpath": its "name", the count of its "moves" and its "loop_type"
    // (read leniently); every button's lParam is the group's num_id.
    void CreateForToolpathGroup(CWnd* parent, const Json::Value& group);
    // A value of a group's "values": its "value"; the second and third lines empty and hidden.
    void CreateForArrayValue(CWnd* parent, const Json::Value& value);
    // The windows inside `rectangle` (its left, top and right); the row's height.
    int Layout(const CRect& rectangle);
    void Destroy();

    std::wstring key;
    std::unique_ptr<CustomIconMessageButton> duplicate_button;  // PNG 3567
    std::unique_ptr<CustomIconMessageButton> edit_button;       // PNG 3563
    std::unique_ptr<CustomIconMessageButton> delete_button;     // PNG 3564
    std::vector<Line> lines;  // three, or five in a move row
    std::unique_ptr<CStatic> frame;
    std::unique_ptr<StaticBox> bar;
    std::unique_ptr<CustomIconMessageButton> move_up_button;    // wParam 1
    std::unique_ptr<CustomIconMessageButton> move_down_button;  // wParam 0

protected:
    static constexpr COLORREF value_colour = RGB(61, 142, 174);
    void CreateFrame(CWnd* parent);
    void CreateBar(CWnd* parent);
    // The duplicate, edit and delete buttons sending their messages with (1, num_id).
    void CreateButtons(CWnd* parent, UINT duplicate, UINT edit, UINT remove, int num_id);
    // The move buttons sending `message` with (1 up, 0 down; num_id).
    void CreateMoveButtons(CWnd* parent, UINT message, int num_id);
    void AddLine(CWnd* parent, const std::wstring& caption, const std::wstring& value);
    // Every present window at its layout kind, the lines from kinds 4 and 13 on; the buttons
    // `extra` lower, the bar and the frame `extra` taller.
    void PlaceAll(const CRect& rectangle, int extra);
};

// A move of a toolpath group: its type, name and position in five lines.
class EditableMoveListRow : public EditableListRow {
public:
    // "move_type", "name" (the translated "Empty" for none) and "position"."x", "y", "z".
    void Create(CWnd* parent, const Json::Value& move);
    // As a three-line row, the buttons 45 lower, the bar and the frame 45 taller; 133 high.
    int Layout(const CRect& rectangle);
};
