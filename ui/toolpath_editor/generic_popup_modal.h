// The add popup: how a new list entry is added (new, one predefined entry, or all entries of a
// group), with one value list per further option; OK posts the owner's reply message.
#pragma once

#include "ui/cycle_builder/builder_modal.h"

#include <string>

namespace Json {
class Value;
}

struct GenericPopupConfig {
    std::wstring title;
    UINT result_message = 33083;
    std::wstring label_1, label_2, label_3;
    std::wstring option_0, option_1, option_2;
    bool offer_option_1 = true;
    bool offer_option_2 = true;
};

class GenericPopupModal : public BuilderModal {
public:
    static constexpr UINT template_id = 10120;
    static constexpr int option_list_id = 10121;

    GenericPopupModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // Title and options translated, labels as given; the value lists from `lists`' "predefined"
    // and "group" arrays ({"display", "value"}); the first item of each list selected; the owner
    // window disabled. The caller shows the popup.
    void Open(const GenericPopupConfig& setup, const Json::Value& lists);
    // The value list of the chosen option enabled, the other disabled; then the layout.
    void OnOptionChanged();
    // The chosen option's value (0, 1 or 2); 0 for an empty option list.
    int GetSelectedOption() const;
    // With option 1 (2) chosen the selected entry's value, "null" for an empty list; else empty.
    std::wstring GetSelectedPredefinedValue() const;
    std::wstring GetSelectedGroupValue() const;
    // A further option whose list is empty: its box, and the popup stays open. Else the owner
    // enabled, hidden, the reply posted (-1, -1) to the notify window, else the parent.
    void OnOK() override;
    void Layout();

    WStaticTransparent option_label;
    ComboBoxCtrl option_list;  // 10121
    WStaticTransparent predefined_label;
    ComboBoxCtrl predefined_list;
    WStaticTransparent group_label;
    ComboBoxCtrl group_list;
    GenericPopupConfig config;

protected:
    afx_msg void OnOptionSelected() { OnOptionChanged(); }
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
