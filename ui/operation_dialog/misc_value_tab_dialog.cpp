/*
 * Switches twenty slots between two sets of values, the post's and those kept for the user.
 * OnInitDialog fills both sets and runs OnPostValues, which reads the check box, lets ApplyMode
 * show the matching set and has StoreValues write the edits into the current operation. Later
 * manual edits arrive through OnPageCommand and are stored the same way. The current operation is
 * fetched anew each time, and without one nothing is stored.
 */
#include "ui/operation_dialog/misc_value_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <torvane/operation.h>

#include <json/value.h>

namespace {

std::shared_ptr<probing::cam::cam_operation> current_operation()
{
    const ProbingApplication* app = probing_app();
    return app ? app->operation_manager.current_operation() : nullptr;
}

// The slot's label text, enabled flag, value and info tooltip into the page.
template <class Slots, class Edit, class Value>
void take_slot(const Slots& slots, std::size_t i, bool& enabled, CStatic& label, Edit& edit, Value& post, Value& kept)
{
    enabled = slots.enabled[i];
    label.EnableWindow(enabled ? TRUE : FALSE);
    label.SetWindowTextW(slots.texts[i].c_str());
    edit.setValue(slots.values[i]);
    // Both sets start from the post's value, so an operation without stored values of its own
    // begins manual mode with the post's numbers.
    post = kept = slots.values[i];
    if (!slots.infos[i].empty())
        edit.tooltip.SetText(make_tooltip_json(slots.infos[i], true), 0, false);
}

}  // namespace

BEGIN_MESSAGE_MAP(MiscValueTabDialog, TabDialog)
    ON_BN_CLICKED(1310, &MiscValueTabDialog::OnPostValues)
    ON_MESSAGE(WM_PAGE_COMMAND, &MiscValueTabDialog::OnPageCommand)
    ON_WM_SIZE()
END_MESSAGE_MAP()

MiscValueTabDialog::MiscValueTabDialog() : TabDialog(1269, nullptr, false)
{
    title = probing::translate(L"MiscValues");
    changed = true;
}

void MiscValueTabDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1310, post_values_box);
    DDX_Control(exchange, 1311, integer_separator);
    DDX_Control(exchange, 1312, integer_header);
    for (int i = 0; i < slot_count; ++i) {
        DDX_Control(exchange, 1313 + i, integer_labels[static_cast<std::size_t>(i)]);
        // The ids cannot simply count up from 1323: the tenth would be 1332, which is the real
        // separator.
        DDX_ProcessEditInt(exchange, integer_edit_ids[static_cast<std::size_t>(i)], integer_edits[static_cast<std::size_t>(i)]);
    }
    DDX_Control(exchange, 1332, real_separator);
    DDX_Control(exchange, 1333, real_header);
    for (int i = 0; i < slot_count; ++i) {
        DDX_Control(exchange, 1334 + i, real_labels[static_cast<std::size_t>(i)]);
        DDX_ProcessEditReal(exchange, 1346 + i, real_edits[static_cast<std::size_t>(i)]);
    }
}

BOOL MiscValueTabDialog::OnInitDialog()
{
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    post_values_box.SetWindowTextW(probing::translate(L"Automatically set to post values when posting").c_str());
    integer_header.SetWindowTextW(probing::translate(L"Integers").c_str());
    real_header.SetWindowTextW(probing::translate(L"Reals").c_str());
    automatic = true;
    if (const ProbingApplication* app = probing_app()) {
        const PostFileInfo& files = app->settings.files;
        for (std::size_t i = 0; i < slot_count; ++i) {
            take_slot(files.misc_integer_slots, i, integer_enabled[i], integer_labels[i], integer_edits[i],
                      post_integers[i], kept_integers[i]);
            take_slot(files.misc_real_slots, i, real_enabled[i], real_labels[i], real_edits[i], post_reals[i],
                      kept_reals[i]);
        }
    }
    if (const auto operation = current_operation()) {
        const ::operation* record = probing::cam::FindHostOperation(operation->id);
        // The operation's own values go into the kept set before OnPostValues runs, because in
        // automatic mode that call overwrites them with the post's. If the post has 5 and the
        // operation 9, the page shows and stores 5, and clearing the box brings back 9.
        if (record != nullptr && record->new_mark != 1) {
            automatic = operation->automatic_misc_values != 0;
            kept_integers = operation->misc_integers;
            kept_reals = operation->misc_reals;
        } else {
            operation->automatic_misc_values = automatic ? 1 : 0;
        }
    }
    post_values_box.SetCheck(automatic ? BST_CHECKED : BST_UNCHECKED);
    OnPostValues();
    UpdateLayout();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void MiscValueTabDialog::ApplyMode(bool automatic_values)
{
    for (std::size_t i = 0; i < slot_count; ++i) {
        // A slot the post does not enable stays disabled in manual mode too, yet it shows its kept
        // value and StoreValues writes it along with the others.
        const BOOL integer_on = !automatic_values && integer_enabled[i];
        const BOOL real_on = !automatic_values && real_enabled[i];
        integer_labels[i].EnableWindow(integer_on);
        integer_edits[i].EnableWindow(integer_on);
        real_labels[i].EnableWindow(real_on);
        real_edits[i].EnableWindow(real_on);
        integer_edits[i].setValue(automatic_values ? post_integers[i] : kept_integers[i]);
        real_edits[i].setValue(automatic_values ? post_reals[i] : kept_reals[i]);
    }
    UpdateData(FALSE);
}

void MiscValueTabDialog::StoreValues()
{
    const auto operation = current_operation();
    if (!operation)
        return;
    for (std::size_t i = 0; i < slot_count; ++i) {
        operation->misc_integers[i] = integer_edits[i].m_value;
        operation->misc_reals[i] = real_edits[i].m_value;
        // In automatic mode the edits hold the post's values, which must not replace the user's
        // numbers.
        if (!automatic) {
            kept_integers[i] = integer_edits[i].m_value;
            kept_reals[i] = real_edits[i].m_value;
        }
    }
}

void MiscValueTabDialog::OnPostValues()
{
    // StoreValues depends on both the automatic flag and the edit values, so the flag has to be
    // set and ApplyMode run before it.
    automatic = post_values_box.GetCheck() == BST_CHECKED;
    ApplyMode(automatic);
    if (const auto operation = current_operation()) {
        operation->automatic_misc_values = automatic ? 1 : 0;
        StoreValues();
    }
    changed = true;
}

LRESULT MiscValueTabDialog::OnPageCommand(WPARAM code, LPARAM)
{
    if (code == toolkit::code_value_changed) {
        // When the edits cannot be read, nothing is stored and the page is not marked changed
        // here.
        if (!UpdateData(TRUE))
            return 0;
        if (!automatic)
            StoreValues();
        changed = true;
    } else if (code == toolkit::code_check_clicked) {
        UpdateData(TRUE);
        changed = true;
    }
    return 0;
}

void MiscValueTabDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    UpdateLayout();
}

void MiscValueTabDialog::UpdateLayout()
{
    // A size message can arrive before DoDataExchange has bound the controls, when there is
    // nothing to move yet.
    if (!post_values_box.m_hWnd)
        return;
    CRect R;
    GetClientRect(&R);
    if (R.Width() < t(300))
        R.right = R.left + t(300);
    const int sx = horizontal_scroll, sy = vertical_scroll;
    const int L = R.left + t(8) - sx;
    const int W = R.right - t(16);
    // With t(n) equal to n and a client width of 300, W is 284 and a label 232 wide; the edit
    // starts 234 right of L and its width of 50 ends flush with the separators.
    const int label_width = W - t(2) - t(50);
    const int row = t(20);
    post_values_box.MoveWindow(L, R.top + t(8) - sy, W, row);
    int m = R.top + t(8) + t(20) - sy;
    integer_separator.MoveWindow(L, m + t(8), W, t(1));
    m += t(8) + t(1);
    integer_header.MoveWindow(L, m + t(8), W, row);
    m += t(8) + t(20);
    // m is captured by reference, so each slot moves it down by t(4) + t(20) and what follows
    // starts below the last slot.
    const auto slot_rows = [&](auto& labels, auto& edits) {
        for (std::size_t i = 0; i < slot_count; ++i) {
            labels[i].MoveWindow(L, m + t(4), label_width, row);
            edits[i].MoveWindow(L + label_width + t(2), m + t(4), t(50), row);
            m += t(4) + t(20);
        }
    };
    slot_rows(integer_labels, integer_edits);
    real_separator.MoveWindow(L, m + t(8), W, t(1));
    real_header.MoveWindow(L, m + t(1) + 2 * t(8), W, row);
    m += t(8) + t(1) + t(8) + t(20);
    slot_rows(real_labels, real_edits);
    content_width = R.right;
    // m had the scroll offset subtracted, so sy is added back to keep the extent the same at any
    // scroll position. With t(n) equal to n, m ends at 582 unscrolled and the height is 590;
    // scrolled down by 100, m ends at 482 and the height is still 590.
    content_height = m + t(8) + sy;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
