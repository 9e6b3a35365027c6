#include "ui/toolkit/control_factory.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "utility/text.h"

#include <afxbutton.h>
#include <json/value.h>

#include <cassert>

namespace toolkit {

int control_id(int id) {
    if (id != -1) return id;
    ProbingApplication* app = probing_app();
    const int next = ++app->m_unique_id;
    assert(app->m_unique_id != 0 && "m_unique_id != 0");
    return next;
}

std::wstring caption(const std::wstring& key) { return probing::translate(key); }

void give_shared_font(CWnd& window) {
    window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(dialog_metrics().font.m_hObject), TRUE);
}

}  // namespace toolkit

BOOL CreatePushButton(CButton& button, const std::wstring& caption_key, CWnd* parent, int id) {
    if (!button.Create(toolkit::caption(caption_key).c_str(), WS_CHILD | WS_VISIBLE | BS_VCENTER, toolkit::no_rect,
                       parent, static_cast<UINT>(toolkit::control_id(id))))
        return FALSE;
    toolkit::give_shared_font(button);
    return TRUE;
}

BOOL CreateAutoCheckBox(CButton& button, const std::wstring& caption_key, CWnd* parent) {
    return button.Create(toolkit::caption(caption_key).c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_VCENTER,
                         toolkit::no_rect, parent, auto_check_box_id);
}

BOOL CreateFrameStatic(CStatic& frame, bool bordered, CWnd* parent) {
    const DWORD style = WS_CHILD | WS_VISIBLE | (bordered ? WS_BORDER : 0);
    return frame.Create(L"", style, toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id()));
}

BOOL CreateSeparatorLine(CStatic& line, CWnd* parent) {
    return line.Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, toolkit::no_rect, parent,
                       static_cast<UINT>(toolkit::control_id()));
}

BOOL CreateTextIconButton(CMFCButton& button, const std::wstring& caption_key, int icon_id, CWnd* parent, int id) {
    if (!button.Create(toolkit::caption(caption_key).c_str(), WS_CHILD | WS_VISIBLE | BS_VCENTER | BS_LEFTTEXT,
                       toolkit::no_rect, parent, static_cast<UINT>(id)))
        return FALSE;
    toolkit::give_shared_font(button);
    button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_3D;
    if (HICON icon = probing_app()->get_icon(icon_id)) button.SetImage(icon, FALSE);
    return TRUE;
}

Json::Value make_tooltip_json(const std::wstring& key, bool bold, const std::wstring& prefix) {
    Json::Value run(Json::objectValue);
    run["Text"] = utility::to_utf8(prefix + probing::translate(key));
    run["Bold"] = bold;
    run["LineFeed"] = true;
    Json::Value runs(Json::arrayValue);
    runs.append(run);
    return runs;
}
