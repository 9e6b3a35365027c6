/*
 * Turns one JSON entry into a framed row of two captioned values and two buttons. Both public
 * creators end in the private create and differ only in the captions and the message numbers, so
 * the two kinds of row share one layout. The row keeps no copy of the entry: after a change the
 * page destroys it and builds a new one.
 */
#include "ui/xml_configuration/mill_turn_row.h"

#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/text.h"

namespace {

// A COLORREF is 0x00BBGGRR, so this is red 61 (0x3D), green 142 (0x8E), blue 174 (0xAE).
constexpr COLORREF mill_turn_value_colour = 0xAE8E3D;

}  // namespace

// The edit and remove numbers must equal those in the page's message map, which leads axis rows
// and tool rows to different handlers.
bool MillTurnRow::CreateAxisCombination(const Json::Value& element, CWnd* parent)
{
    return create(element, parent, L"Name", L"Work Offset", 32971, 32970);
}

bool MillTurnRow::CreateToolCalibration(const Json::Value& element, CWnd* parent)
{
    return create(element, parent, L"Tool Number", L"Calibration", 32975, 32974);
}

bool MillTurnRow::create(const Json::Value& element, CWnd* parent, const wchar_t* first_key, const wchar_t* second_key,
                         int edit_message, int remove_message)
{
    // The position of the entry in the page's list when the row was built. Both buttons hand it
    // back, so rows must be rebuilt once positions shift.
    const int num_id = element["num_id"].asInt();
    // A missing "name" or "value" reads as an empty text, and the row is still built.
    const std::wstring name = utility::to_wstring(element["name"].asString(), CP_UTF8);
    const std::wstring value = utility::to_wstring(element["value"].asString(), CP_UTF8);
    edit_button.notify_message = edit_message;
    edit_button.notify_wparam = 1;
    edit_button.notify_lparam = num_id;
    remove_button.notify_message = remove_message;
    remove_button.notify_wparam = 1;
    remove_button.notify_lparam = num_id;
    frame.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, toolkit::no_rect, parent,
                 static_cast<UINT>(toolkit::control_id()));
    CustomIconMessageButton::CreateIconButton(edit_button, 3563, false, parent);
    CustomIconMessageButton::CreateIconButton(remove_button, 3564, false, parent);
    bar.CreateControl(parent);
    first_caption.CreateControl(first_key, 0, parent);
    first_value.CreateControl(name, mill_turn_value_colour, parent);
    second_caption.CreateControl(second_key, 0, parent);
    second_value.CreateControl(value, mill_turn_value_colour, parent);
    for (CWnd* label : std::initializer_list<CWnd*>{&first_caption, &first_value, &second_caption, &second_value})
        toolkit::give_shared_font(*label);
    return true;
}

int MillTurnRow::Layout(const CRect& origin)
{
    const CRect none(0, 0, 0, 0);
    const auto place = [&](CWnd& window, int kind) {
        if (window.m_hWnd)
            MoveToSlot(window, DialogLayout::GetControlRect(origin, none, kind));
    };
    // A caption and its value move only when both windows exist, so neither is placed alone.
    const auto place_pair = [&](CWnd& caption, int caption_kind, CWnd& value, int value_kind) {
        if (caption.m_hWnd && value.m_hWnd) {
            place(caption, caption_kind);
            place(value, value_kind);
        }
    };
    place(bar, 2);
    place(edit_button, 32);
    place(remove_button, 33);
    place_pair(first_caption, 4, first_value, 13);
    place_pair(second_caption, 5, second_value, 14);
    place(frame, 38);
    return DialogLayout::BlockHeight();
}

void MillTurnRow::Destroy()
{
    for (CWnd* window : std::initializer_list<CWnd*>{&edit_button, &remove_button, &first_caption, &first_value,
                                                     &second_caption, &second_value, &frame, &bar})
        if (window->m_hWnd)
            window->DestroyWindow();
}
