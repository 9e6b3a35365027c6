// Run-time creation of the add-in's controls: ids, captions, the shared font, and the factory
// functions that take the control object first.
#pragma once

#include <afxwin.h>

#include <string>

namespace Json {
class Value;
}

namespace toolkit {

// -1 takes the next value of the application's control id counter (incremented first);
// any other id is used as it is.
int control_id(int id = -1);
// The translated caption key; empty without a translator.
std::wstring caption(const std::wstring& key);
// WM_SETFONT with the shared dialog font, redrawing.
void give_shared_font(CWnd& window);
// The empty rectangle every factory control is created with.
inline const RECT no_rect{0, 0, 0, 0};

}  // namespace toolkit

// The check box of CreateAutoCheckBox always has this id.
constexpr int auto_check_box_id = 3532;

BOOL CreatePushButton(CButton& button, const std::wstring& caption_key, CWnd* parent, int id = -1);
BOOL CreateAutoCheckBox(CButton& button, const std::wstring& caption_key, CWnd* parent);
BOOL CreateFrameStatic(CStatic& frame, bool bordered, CWnd* parent);
BOOL CreateSeparatorLine(CStatic& line, CWnd* parent);
class CMFCButton;
// A caption with an icon (PNG `icon_id`), flat 3-D; `id` is used as given.
BOOL CreateTextIconButton(CMFCButton& button, const std::wstring& caption_key, int icon_id, CWnd* parent, int id);

// [{"Text": prefix + translated key (UTF-8), "Bold": bold, "LineFeed": true}]
Json::Value make_tooltip_json(const std::wstring& key, bool bold, const std::wstring& prefix = L"");
