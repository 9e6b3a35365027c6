// The "New Cycle" dialog of the builder's Cycles page: name, description, strategy and the
// cycle whose settings the new one copies; it checks the name and reports OK to its notify
// window, which builds the cycle.
#pragma once

#include "ui/cycle_builder/builder_modal.h"
#include "ui/toolkit/typed_edits.h"

#include <string>

class AddCycleModal : public BuilderModal {
public:
    static constexpr UINT template_id = 3006;

    AddCycleModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // Stores the cycle type (1 alignment, 2 datum, 3 inspection), refills the copy-source list
    // ("Disable option", then every cycle of the builder definition) and disables the owner.
    void Open(int type);
    // An empty or taken name: its box and the focus back into Name; else 32940 with the type
    // posted to the notify window, the owner enabled, hidden.
    void OnOK() override;
    void Layout();

    std::string GetName() const;
    std::string GetDescription() const;
    // The chosen strategy's key.
    std::string GetStrategy() const;
    // The chosen copy source's id; "null" for "Disable option".
    std::string GetCopySource() const;
    // Empties Name and Description and selects the first strategy.
    void ClearFields();

    int cycle_type = 3;
    WStaticTransparent name_label, description_label, type_label, copy_label;
    TxtEditCtrl name_edit;
    TxtEditCtrl description_edit;
    ComboBoxCtrl strategy_list;
    ComboBoxCtrl copy_list;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
