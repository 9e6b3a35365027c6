/*
 * Collects a name and a value and hands them to the owning page without ever ending the dialog.
 * Open fills the edits, remembers what the answer is for and disables the page; OnOK and OnCancel
 * enable the page again and only hide the window, so the same object serves the next Open. The
 * answer message carries just a code and an index. The page then fetches the texts through GetName
 * and GetValue, and calls ShowInvalidInput if it refuses them.
 */
#include "ui/xml_configuration/update_values_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

namespace {

int modal_scaled(int n) { return DialogLayout::Scaled(n); }

// The window the modal disables while it is open: its page (the owner it was given).
void enable_modal_page(const CWnd& modal, BOOL enable)
{
    if (CWnd* page = modal.GetOwner())
        page->EnableWindow(enable);
}

void show_modal_error(const std::wstring& text_key, const std::wstring& caption_key)
{
    show_message_box(probing::translate(caption_key), probing::translate(text_key), MB_OK | MB_ICONERROR);
}

// The settings file keeps a name and a value as one line each: a line break would not read back.
bool holds_line_break(const std::wstring& text) { return text.find_first_of(L"\r\n") != std::wstring::npos; }

}  // namespace

BEGIN_MESSAGE_MAP(UpdateValuesModal, WhiteModal)
    ON_BN_CLICKED(IDOK, &UpdateValuesModal::OnOK)
    ON_BN_CLICKED(IDCANCEL, &UpdateValuesModal::OnCancel)
END_MESSAGE_MAP()

BOOL UpdateValuesModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateButtons();
    m_name_caption.CreateControl(L"Name", 0, this);
    m_name_edit.CreateControl(this);
    m_value_caption.CreateControl(L"Value", 0, this);
    m_value_edit.CreateControl(this);
    toolkit::give_shared_font(m_name_caption);
    toolkit::give_shared_font(m_value_caption);
    m_name_edit.SetFocus();
    LayoutControls();
    // FALSE tells the dialog manager to leave the focus on the name edit, where it was set above.
    return FALSE;
}

void UpdateValuesModal::Open(std::wstring title, Json::Value entry, int index, int code)
{
    SetWindowTextW(title);
    // A null entry leaves the texts of the last use in the edits, so a caller that wants them
    // blank must empty them before Open.
    if (!entry.isNull()) {
        m_name_edit.SetWindowTextW(utility::to_wstring(entry["name"].asString(), CP_UTF8));
        m_value_edit.SetWindowTextW(utility::to_wstring(entry["value"].asString(), CP_UTF8));
    }
    m_answer_code = code;
    m_answer_index = index;
    enable_modal_page(*this, FALSE);
}

std::string UpdateValuesModal::GetName() const { return utility::to_utf8(m_name_edit.GetWindowTextW()); }

std::string UpdateValuesModal::GetValue() const { return utility::to_utf8(m_value_edit.GetWindowTextW()); }

void UpdateValuesModal::ShowInvalidInput()
{
    // OnOK enabled the page when it posted the answer, so it is disabled again while the user
    // corrects the input.
    enable_modal_page(*this, FALSE);
    show_modal_error(L"Invalid Input", L"Invalid");
}

void UpdateValuesModal::OnOK()
{
    const std::wstring name = m_name_edit.GetWindowTextW();
    const std::wstring value = m_value_edit.GetWindowTextW();
    if (name.empty() || holds_line_break(name)) {
        show_modal_error(name.empty() ? L"Name Empty" : L"The name must be one line", L"Invalid name");
        m_name_edit.SetFocus();
        return;
    }
    if (value.empty() || holds_line_break(value)) {
        show_modal_error(value.empty() ? L"Value Empty" : L"The value must be one line", L"Invalid value");
        m_value_edit.SetFocus();
        return;
    }
    // Posted, not sent: the page handles the answer after this method has hidden the window. With
    // a direct send, a page that shows the modal again to refuse a value would see it hidden by
    // the last line here.
    if (CWnd* page = GetOwner())
        page->PostMessage(WM_PAGE_COMMAND, static_cast<WPARAM>(m_answer_code), m_answer_index);
    // The page is enabled before the modal hides, so that Windows can activate it; with a disabled
    // owner the activation could go to another window.
    enable_modal_page(*this, TRUE);
    ShowWindow(SW_HIDE);
}

void UpdateValuesModal::OnCancel()
{
    enable_modal_page(*this, TRUE);
    ShowWindow(SW_HIDE);
}

void UpdateValuesModal::LayoutControls()
{
    // The value edit is created last, so its handle shows that all four controls exist.
    if (!m_value_edit.m_hWnd)
        return;
    const auto s = modal_scaled;
    CRect client;
    GetClientRect(&client);
    // Below a width of s(300) the layout stops shrinking and is cut off. With Scaled giving n back
    // and a client 200 wide from 0: bound 300, left 8, field width 300 - 8 - 4 - 8 - 200 = 80,
    // edits from 210 to 290.
    const int bound = client.Width() < s(300) ? client.left + s(300) : client.right;
    const int right = bound - s(8);
    const int left = client.left + s(8);
    int top = client.top + s(8) + s(4);
    const int field_width = bound - s(8) - 2 * s(2) - left - 2 * s(100);
    m_name_caption.MoveWindow(left, top, 2 * s(100), s(20));
    m_name_edit.MoveWindow(left + s(2) + 2 * s(100), top, field_width, s(20));
    top += 2 * s(20);
    m_value_caption.MoveWindow(left, top, 2 * s(100), s(20));
    m_value_edit.MoveWindow(left + s(2) + 2 * s(100), top, field_width, s(20));
    PlaceButtons(client, right);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
