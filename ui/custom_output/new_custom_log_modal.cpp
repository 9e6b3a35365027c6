#include "ui/custom_output/new_custom_log_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/small_modal.h"

BEGIN_MESSAGE_MAP(NewCustomLogModal, CDialog)
    ON_BN_CLICKED(4, &NewCustomLogModal::OnOK)
    ON_CBN_SELENDOK(NewCustomLogModal::type_id, &NewCustomLogModal::OnTypeChosen)
END_MESSAGE_MAP()

BOOL NewCustomLogModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"New Custom Log"));
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    type_label.CreateControl(L"Type", 0, this);
    type.CreateControl(this, type_id);
    type.AddItem(probing::translate(L"New"), 0);
    type.AddItem(probing::translate(L"Existing"), 1);
    options_label.CreateControl(L"Options", 0, this);
    options.CreateControl(this);
    type.SetCurSel(0);
    LayoutControls();
    return TRUE;
}

void NewCustomLogModal::Prepare()
{
    options.ResetContent();
    options.item_values.clear();
    if (const ProbingApplication* app = probing_app())
        for (std::size_t i = 0; i < app->custom_logs.size(); ++i)
            options.AddItem(app->custom_logs[i].id, static_cast<int>(i));
    options.SetCurSel(0);
    type.SetCurSel(0);
    OnTypeChosen();
    if (CWnd* owner = GetParent())
        owner->EnableWindow(FALSE);
}

void NewCustomLogModal::OnTypeChosen()
{
    toolkit::apply_type_rule(type, options);
    LayoutControls();
}

void NewCustomLogModal::OnOK()
{
    if (ProbingApplication* app = probing_app()) {
        if (type.GetCurSel() == 1) {
            const utility::variant value = options.GetSelectedValue();
            app->select_custom_log(options.GetCurSel() < 0 ? -1 : value.to_int(), false);
        } else {
            app->select_custom_log(-1, false);
        }
    }
    CWnd* target = notified ? notified : GetParent();
    toolkit::close_small_modal(*this);
    if (target)
        target->PostMessage(toolkit::WM_CUSTOM_LOG_PREPARED, static_cast<WPARAM>(-1), -1);
}

void NewCustomLogModal::OnCancel() { toolkit::close_small_modal(*this); }

void NewCustomLogModal::LayoutControls()
{
    if (!options.m_hWnd)
        return;
    const auto t = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int b = t(34);
    ok_button.MoveWindow(0, 0, b, b);
    cancel_button.MoveWindow(b + t(4), 0, b, b);
    const int left = t(8), label_width = 2 * t(100), row = t(20) + t(4);
    const int control_width = std::max(t(100), client.Width() - left - label_width - t(2) - t(8));
    const int top = b + t(8);
    type_label.MoveWindow(left, top, label_width, t(20));
    type.MoveWindow(left + label_width + t(2), top, control_width, t(20));
    options_label.MoveWindow(left, top + row, label_width, t(20));
    options.MoveWindow(left + label_width + t(2), top + row, control_width, t(20));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
