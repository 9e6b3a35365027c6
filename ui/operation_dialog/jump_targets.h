// The validation rows' action texts and jump target lists, shared by the Cycle page and the
// cycle editor's Preview page.
#pragma once

#include <string>
#include <vector>

class CWnd;
class ComboBoxCtrl;
namespace probing::cam {
class cam_operation;
}

// "Continue", "M00", "GOTOGroup", "GOTOOperation", "GOTOProgramEnd", "ManualEntry" (translated,
// "M00" as it stands); the item index is the action code.
std::vector<std::wstring> validation_action_texts();
// The six actions into the combo, the first selected, the drop-down fitted.
void fill_validation_actions(ComboBoxCtrl& action);
// "OP - <number>" (4294967295 without host record), then the short comment or type name and
// the long comment when there is one.
std::wstring operation_target_text(const probing::cam::cam_operation& listed);
// The target list for the action selected in `action`: the groups below the current machine
// group (2) or the listed operations (3) with `goto_id` selected, the "Add" button (5), or a
// disabled list reading "---" (any other action).
void fill_jump_targets(ComboBoxCtrl& action, ComboBoxCtrl& target, CWnd& manual_entry_button, int goto_id);
