// What the add-in's small modeless dialogs share: they disable their owner while shown.
#pragma once

#include <afxwin.h>

namespace toolkit {

// Cancel of a small modal: the window GetParent gives is enabled again and the dialog hidden.
void close_small_modal(CWnd& modal);
// The type rule of the "new" dialogs: `options` is enabled only when `type` shows its second
// item or a later one.
void apply_type_rule(const CComboBox& type, CWnd& options);

}  // namespace toolkit
