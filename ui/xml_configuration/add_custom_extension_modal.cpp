/*
 * Offers a list of extensions in a combo box and tells the owner when one is confirmed. Offer must
 * follow OnInitDialog, which creates the combo box, and it disables the owner; both OnOK and
 * OnCancel enable it again and hide the window. The window is hidden, not destroyed, so the choice
 * is still in the combo box when the posted message arrives.
 */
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

BEGIN_MESSAGE_MAP(AddCustomExtensionModal, WhiteModal)
    ON_BN_CLICKED(IDOK, &AddCustomExtensionModal::OnOK)
    ON_BN_CLICKED(IDCANCEL, &AddCustomExtensionModal::OnCancel)
END_MESSAGE_MAP()

BOOL AddCustomExtensionModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Add Custom Extension").c_str());
    CreateButtons();
    m_options_caption.CreateControl(L"Options", 0, this);
    toolkit::give_shared_font(m_options_caption);
    m_options_combo.CreateControl(this, 3528);
    LayoutControls();
    // FALSE tells Windows not to set the default focus.
    return FALSE;
}

void AddCustomExtensionModal::Offer(std::vector<std::pair<std::wstring, std::wstring>> extensions)
{
    enable_extension_modal_parent(*this, FALSE);
    m_options_combo.ResetContent();
    // The values are held beside the combo box's own items, so both are emptied to keep position i
    // of one matching position i of the other.
    m_options_combo.item_values.clear();
    for (const auto& [name, id] : extensions)
        m_options_combo.AddItem(name, utility::variant(id));
    m_options_combo.SetCurSel(0);
    LayoutControls();
}

void AddCustomExtensionModal::OnOK()
{
    // Enabled before hiding, so that Windows can give the activation back to the owner.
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
    // At scale 1 and a width of 300 the combo box starts at 110 and is 180 wide, so it ends at
    // 290, 2 short of the right margin at 292.
    m_options_combo.MoveWindow(left + s(2) + s(100), top, bound - s(8) - 2 * s(2) - left - s(100), s(20));
    PlaceButtons(client, right);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
