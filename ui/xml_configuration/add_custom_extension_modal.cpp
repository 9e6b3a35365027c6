#include "ui/xml_configuration/add_custom_extension_modal.h"

#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"

namespace {

int extension_modal_scaled(int n) { return DialogLayout::Scaled(n); }

void enable_extension_modal_parent(const CWnd& modal, BOOL enable)
{
    if (CWnd* parent = modal.GetOwner())
        parent->EnableWindow(enable);
}

}  // namespace

BEGIN_MESSAGE_MAP(AddCustomExtensionModal, CDialog)
    ON_BN_CLICKED(IDOK, &AddCustomExtensionModal::OnOK)
    ON_BN_CLICKED(IDCANCEL, &AddCustomExtensionModal::OnCancel)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL AddCustomExtensionModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Add Custom Extension").c_str());
    CustomIconMessageButton::CreateIconButton(m_ok_button, 3565, true, this, IDOK);
    CustomIconMessageButton::CreateIconButton(m_cancel_button, 3566, true, this, IDCANCEL);
    m_options_caption.CreateControl(L"Options", 0, this);
    toolkit::give_shared_font(m_options_caption);
    m_options_combo.CreateControl(this, 3528);
    LayoutControls();
    return FALSE;
}

void AddCustomExtensionModal::Offer(std::vector<std::pair<std::wstring, std::wstring>> extensions)
{
    enable_extension_modal_parent(*this, FALSE);
    m_options_combo.ResetContent();
    m_options_combo.item_values.clear();
    for (const auto& [name, id] : extensions)
        m_options_combo.AddItem(name, utility::variant(id));
    m_options_combo.SetCurSel(0);
    LayoutControls();
}

void AddCustomExtensionModal::OnOK()
{
    enable_extension_modal_parent(*this, TRUE);
    ShowWindow(SW_HIDE);
    if (CWnd* owner = GetOwner())
        owner->PostMessage(32998, static_cast<WPARAM>(-1), -1);
}

void AddCustomExtensionModal::OnCancel()
{
    enable_extension_modal_parent(*this, TRUE);
    ShowWindow(SW_HIDE);
}

void AddCustomExtensionModal::LayoutControls()
{
    if (!m_options_combo.m_hWnd)
        return;
    const auto s = extension_modal_scaled;
    CRect client;
    GetClientRect(&client);
    const int bound = client.Width() < s(300) ? client.left + s(300) : client.right;
    const int right = bound - s(8);
    const int left = client.left + s(8);
    const int top = client.top + s(8) + s(4);
    m_options_caption.MoveWindow(left, top, s(100), s(20));
    m_options_combo.MoveWindow(left + s(2) + s(100), top, bound - s(8) - 2 * s(2) - left - s(100), s(20));
    const int buttons_top = client.bottom - s(8) - s(36);
    m_ok_button.MoveWindow(right - 2 * s(48) - s(4), buttons_top, s(48), s(36));
    m_cancel_button.MoveWindow(right - s(48), buttons_top, s(48), s(36));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void AddCustomExtensionModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = extension_modal_scaled(300) + 2 * extension_modal_scaled(8);
    info->ptMinTrackSize.y = extension_modal_scaled(80);
}

void AddCustomExtensionModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}

BOOL AddCustomExtensionModal::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, 0xFFFFFF);
    return TRUE;
}
