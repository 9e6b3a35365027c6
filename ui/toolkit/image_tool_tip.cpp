#include "ui/toolkit/image_tool_tip.h"

#include "app/resource_switch.h"

#include <richedit.h>

#include <algorithm>
#include <cwchar>

BOOL ImageToolTip::Create() {
    resource_handle_switch use_addin_module;
    return CDialog::Create(image_tool_tip_template, nullptr);
}

BOOL ImageToolTip::OnInitDialog() {
    CDialog::OnInitDialog();
    AfxInitRichEdit2();
    picture_static.ModifyStyle(SS_TYPEMASK, SS_BITMAP | SS_CENTERIMAGE);
    MoveWindow(0, 0, 0, 0);
    ShowWindow(SW_SHOWNOACTIVATE);
    HDC desktop = ::GetDC(nullptr);
    twips_per_pixel = 1440 / GetDeviceCaps(desktop, LOGPIXELSY);
    ::ReleaseDC(nullptr, desktop);
    text.MoveWindow(0, 0, 0, 0);
    return FALSE;
}

void ImageToolTip::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, image_tool_tip_picture_id, picture_static);
    DDX_Control(exchange, image_tool_tip_text_id, text);
}

int ImageToolTip::draw_text(int text_top, int width) {
    text.SetWindowTextW(L"");
    text.MoveWindow(10, text_top, width - 20, 5000);
    auto end_position = [this] {
        const std::wstring shown_text = text.GetWindowTextW();
        return static_cast<long>(std::count_if(shown_text.begin(), shown_text.end(), [](wchar_t c) { return c != L'\r'; }));
    };
    for (const TooltipRun& run : runs) {
        const long start = end_position();
        const std::wstring appended = run.text + (run.line_feed ? L"\r" : L"");
        text.SetSel(start, start);
        text.ReplaceSel(appended);
        const long length = static_cast<long>(appended.find_last_not_of(L' ') + 1);
        text.SetSel(start, start + length);
        CHARFORMATW format{};
        format.cbSize = 92;
        format.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD;
        format.dwEffects = run.bold ? CFE_BOLD : 0;
        format.yHeight = font_size * twips_per_pixel;
        format.crTextColor = 0;
        std::wcsncpy(format.szFaceName, L"Calibri (Body)", LF_FACESIZE - 1);
        text.SetSelectionCharFormat(format);
    }
    const long last = end_position();
    text.SetSel(last, last);
    text.ReplaceSel(L"\r");
    const int height = text.GetCharPos(last).y + 2;
    text.SetSel(last, last + 1);
    text.ReplaceSel(L"");
    text.MoveWindow(10, text_top, width - 20, height);
    return height;
}

void ImageToolTip::Show(int right_x, int top, int left_x, int alternative_top, int gap, bool show, bool right_side,
                        bool use_alternative_top) {
    if (!show) {
        if (shown) {
            MoveWindow(0, 0, 0, 0);
            shown = false;
        }
        return;
    }
    if (shown) return;
    int width = 500, text_top = 0;
    if (picture.height > 0) {
        picture_static.SetBitmap(picture.bitmap);
        picture_static.MoveWindow(0, 0, picture.width, picture.height);
        width = picture.width;
        text_top = picture.height;
    } else if (runs.empty()) {
        return;
    } else {
        picture_static.MoveWindow(0, 0, 0, 0);
    }
    int height = picture.height;
    if (runs.empty())
        text.MoveWindow(0, 0, 0, 0);
    else
        height = text_top + draw_text(text_top, width);

    RECT desktop{};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    int y = use_alternative_top ? alternative_top : top;
    if (y + height + gap > desktop.bottom - 100) y = desktop.bottom - 3 * gap - height - 100;
    const int x = right_side ? right_x : left_x - width - gap;
    MoveWindow(x, y, width, height);
    shown = true;
}
