#include "ui/cycle_editor/param_list_row.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/messages.h"

void ParamListRow::Create(CWnd* parent, const Json::Value& parameter)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const int num_id = custom::entry_num_id(parameter);
    required = custom::member_bool(parameter, "required");
    CreateFrame(parent);
    CreateBar(parent);
    CreateButtons(parent, cycle_editor::WM_COPY_PARAMETER, cycle_editor::WM_EDIT_PARAMETER,
                  cycle_editor::WM_DELETE_PARAMETER, num_id);
    AddLine(parent, L"Name", custom::member_wide_text(parameter, "comment"));
    AddLine(parent, L"Output", custom::member_wide_text(parameter, "formatting"));
    AddLine(parent, L"Value Type", custom::member_wide_text(parameter, "valueType"));
    CreateMoveButtons(parent, toolkit::WM_MOVE_CUSTOM_LOG, num_id);
    if (required)
        delete_button->EnableWindow(FALSE);
}
