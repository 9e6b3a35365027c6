// One row of the custom output list: the output's ID, categories and strategies in a frame,
// with its edit, delete and move buttons.
#pragma once

#include "probing/custom_log.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <afxwin.h>

#include <array>
#include <string>

class CustomLogRow {
public:
    // The categories upper-cased and joined by ",", in the output's order.
    static std::wstring CategoriesText(const probing::custom_log& record);
    // The strategies' texts joined by ","; a key the editor does not offer adds nothing.
    static std::wstring StrategiesText(const probing::custom_log& record);

    // The controls on `page`: frame, edit and delete, box, the three label pairs, move up and down.
    void Create(CWnd* page, const probing::custom_log& record, int index);
    // The controls inside `row`, the row's rectangle on the page.
    void Layout(const CRect& row);

    CStatic frame;
    CustomIconMessageButton edit_button;    // PNG 3563
    CustomIconMessageButton delete_button;  // PNG 3564
    StaticBox box;
    std::array<WStaticTransparent, 3> labels;  // "ID", "Categories", "Strategies"
    std::array<WStaticTransparent, 3> values;
    CustomIconMessageButton move_up_button;
    CustomIconMessageButton move_down_button;
};
