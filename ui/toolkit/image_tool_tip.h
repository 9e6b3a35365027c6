// The one picture pop-up: a picture above formatted text, placed beside the hovered window.
#pragma once

#include "ui/toolkit/rich_tooltip.h"

#include <afxcmn.h>
#include <afxwin.h>

#include <vector>

constexpr UINT image_tool_tip_template = 19000;
constexpr int image_tool_tip_picture_id = 19001;
constexpr int image_tool_tip_text_id = 1973;

class ImageToolTip : public CDialog {
public:
    ImageToolTip() : CDialog(image_tool_tip_template) {}
    using CDialog::Create;
    // The pop-up window from its template, with the add-in's module as resource handle.
    BOOL Create();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // show false: hides a shown pop-up (size 0 × 0). show true: draws and places a hidden one,
    // at right_x when right_side, else at left_x - width - gap; at top (or alternative_top).
    void Show(int right_x, int top, int left_x, int alternative_top, int gap, bool show, bool right_side,
              bool use_alternative_top);

    int font_size = 12;  // pixels
    int twips_per_pixel = 15;
    CRichEditCtrl text;
    CStatic picture_static;
    TooltipPicture picture;
    std::vector<TooltipRun> runs;
    bool shown = false;

private:
    // Fills the rich edit with the runs at `text_top`, `width` wide; the text height.
    int draw_text(int text_top, int width);
};
