// The editor of one measurement result of the edited cycle: name, id and output text. OK checks
// them, writes the entry into the edited cycle and asks the notify window (the page) to refresh.
#pragma once

#include "ui/cycle_builder/builder_modal.h"
#include "ui/toolkit/typed_edits.h"

namespace Json {
class Value;
}

class MeasResultModal : public BuilderModal {
public:
    static constexpr UINT template_id = 3537;

    MeasResultModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // Null: a new result. Else the entry's texts and num_id; a copy (item_changed) is new again
    // with the cycle's next num_id. The owner window disabled; the caller shows the editor.
    void Open(const Json::Value& entry);
    // Missing texts and a taken id in one box ("Invalid input options"); else the entry upserted
    // into the edited cycle, 32919/32941 posted to the notify window, the owner enabled, hidden.
    void OnOK() override;
    void Layout();

    WStaticTransparent name_label;
    TxtEditCtrl name_edit;
    WStaticTransparent id_label;
    TxtEditCtrl id_edit;
    WStaticTransparent output_label;
    TxtEditCtrl output_edit;
    bool new_entry = true;
    int num_id = -1;

protected:
    // Right-click of the Output edit: the parameter menu, its pick at the caret.
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM control_id);
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
