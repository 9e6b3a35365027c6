/*
 * Ends a small modal and applies the type rule.
 */
#include "ui/toolkit/small_modal.h"

namespace toolkit {

void close_small_modal(CWnd& modal)
{
    // Enabled before the hide, since a disabled owner could not take the activation.
    if (CWnd* owner = modal.GetParent())
        owner->EnableWindow(TRUE);
    modal.ShowWindow(SW_HIDE);
}

// GetCurSel gives -1 without a selection and 0 for the first item; both disable the options.
void apply_type_rule(const CComboBox& type, CWnd& options) { options.EnableWindow(type.GetCurSel() > 0); }

}  // namespace toolkit
