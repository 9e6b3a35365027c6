/*
 * Puts buttons for checking, clearing, saving and hiding around a check list of cycle parameters.
 * The list writes a check into its parameter at once, so OnOK only has the application save the
 * defaults, and OnCancel has nothing to undo. Both merely hide the window, which keeps its rows
 * for the next showing. OnInitDialog makes the list, and from then on every size change runs
 * UpdateLayout.
 */
#include "ui/operation_dialog/default_options_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "ui/toolkit/dialog_layout.h"

namespace {

constexpr int help_topic = 5;

}  // namespace

DefaultOptionsDialog::DefaultOptionsDialog() : ResizableHelpDialog(IDD, help_topic) {}

BEGIN_MESSAGE_MAP(DefaultOptionsDialog, ResizableHelpDialog)
    ON_BN_CLICKED(DefaultOptionsDialog::save_id, &DefaultOptionsDialog::OnOK)
    ON_BN_CLICKED(DefaultOptionsDialog::select_all_id, &DefaultOptionsDialog::OnSelectAll)
    ON_BN_CLICKED(DefaultOptionsDialog::clear_all_id, &DefaultOptionsDialog::OnClearAll)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void DefaultOptionsDialog::DoDataExchange(CDataExchange* exchange)
{
    ResizableHelpDialog::DoDataExchange(exchange);
    DDX_Control(exchange, save_id, save_button);
    DDX_Control(exchange, IDCANCEL, cancel_button);
    DDX_Control(exchange, select_all_id, select_all_button);
    DDX_Control(exchange, clear_all_id, clear_all_button);
}

BOOL DefaultOptionsDialog::OnInitDialog()
{
    // The base call leads to DoDataExchange, which attaches the button members to their windows;
    // the texts and styles below need that.
    ResizableHelpDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Save Default Cycle Parameters"));
    const std::pair<CMFCButton*, const wchar_t*> buttons[] = {
        {&select_all_button, L"Select All"}, {&clear_all_button, L"Clear All"}, {&save_button, L"Save"},
        {&cancel_button, L"Cancel"}};
    for (const auto& [button, key] : buttons) {
        button->SetWindowTextW(probing::translate(key));
        button->m_nFlatStyle = CMFCButton::BUTTONSTYLE_3D;
    }
    // The list isn't part of the dialog template. It starts with an empty rectangle and gets its
    // place from UpdateLayout.
    list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                    LVS_ALIGNLEFT | LVS_NOSORTHEADER,
                CRect(0, 0, 0, 0), this, list_id);
    UpdateLayout();
    list.UpdateItems();
    return FALSE;
}

void DefaultOptionsDialog::OnOK()
{
    // Without an application nothing is saved, but the window is hidden all the same.
    if (ProbingApplication* app = probing_app()) app->save_current_cycle_defaults();
    ShowWindow(SW_HIDE);
}

void DefaultOptionsDialog::OnCancel() { ShowWindow(SW_HIDE); }

void DefaultOptionsDialog::OnSelectAll() { check_every_row(true); }

void DefaultOptionsDialog::OnClearAll() { check_every_row(false); }

void DefaultOptionsDialog::check_every_row(bool checked)
{
    if (!IsWindowVisible()) return;
    const int picture = checked ? list.checked_picture() : list.unchecked_picture();
    // SetCellImage takes the check-change path, so each row's saved_as_default flag follows its
    // picture.
    for (int row = 0; row < list.GetItemCount(); ++row) list.SetCellImage(row, CheckListCtrl::check_column, picture);
}

void DefaultOptionsDialog::RefreshList() { list.RefreshValues(); }

void DefaultOptionsDialog::UpdateLayout()
{
    CRect client;
    GetClientRect(&client);
    const int left = client.left + t(8), top = client.top + t(4);
    // right serves as the list's width as well as an edge. With t() taken as 1:1 and a client area
    // of 400 x 500, left is 8, top 4, right 384 and bottom 496.
    const int right = client.right - t(16), bottom = client.bottom - t(4);
    const int width = t(60), height = t(36);
    select_all_button.MoveWindow(left, top, width, height);
    clear_all_button.MoveWindow(left + width + t(4), top, width, height);
    const int list_top = top + t(8) + height;
    // In that example the list starts at 4 + 8 + 36 = 48 and is 496 - 70 - 48 = 378 high. It ends
    // at 426, which leaves room for the lower buttons at 452 to 488.
    list.MoveWindow(left, list_top, right, bottom - t(140) / 2 - list_top);
    const int buttons_top = bottom - t(8) - height;
    save_button.MoveWindow(right - 2 * width - t(2), buttons_top, width, height);
    // Cancel ends flush with the list: it runs from 384 + 8 - 60 = 332 to 392, and the list from 8
    // to 8 + 384 = 392. Save runs from 262 to 322, which leaves a gap of 10.
    cancel_button.MoveWindow(right + t(8) - width, buttons_top, width, height);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void DefaultOptionsDialog::OnSize(UINT type, int cx, int cy)
{
    ResizableHelpDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has made the list; the layout then waits for
    // the call there.
    if (list.m_hWnd) UpdateLayout();
}

