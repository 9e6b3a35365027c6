// The "Mill-Turn Settings" page of the XML configuration panel (template 1800): the axis
// combinations and tool calibrations of the settings record as two lists of rows, each added
// and edited through the name-and-value modal.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/xml_configuration/mill_turn_row.h"
#include "ui/xml_configuration/update_values_modal.h"

#include <json/value.h>

#include <memory>
#include <vector>

class XML_MillTurn_AdditionalSettingsDialog : public TabDialog {
public:
    static constexpr UINT template_id = 1800;
    static constexpr int code_axis_answer = 32973;
    static constexpr int code_tool_answer = 32977;

    XML_MillTurn_AdditionalSettingsDialog();
    ~XML_MillTurn_AdditionalSettingsDialog() override;
    UINT GetTemplateId() const override { return template_id; }

    BOOL OnInitDialog() override;
    // Binds each row's two buttons; exchanges no values.
    void DoDataExchange(CDataExchange* exchange) override;
    void RebuildAxisRows();
    void RebuildToolRows();
    void LayoutControls();
    // The modal's texts checked and applied to the list (a new entry at index -1); a value the
    // post cannot keep shows the modal again with its message.
    void ApplyAxisCombination();
    void ApplyToolCalibration();
    // The settings maps rewritten from the lists; the first of a duplicate name or tool kept.
    void StoreSettings();

    afx_msg void OnAddAxisCombination();
    afx_msg void OnAddToolCalibration();
    afx_msg LRESULT OnEditAxisCombination(WPARAM, LPARAM index);
    afx_msg LRESULT OnEditToolCalibration(WPARAM, LPARAM index);
    afx_msg LRESULT OnRemoveAxisCombination(WPARAM, LPARAM index);
    afx_msg LRESULT OnRemoveToolCalibration(WPARAM, LPARAM index);

    StaticHeader m_axis_header;
    CustomIconMessageButton m_axis_add;  // 1802
    StaticHeader m_tool_header;
    CustomIconMessageButton m_tool_add;  // 1803
    Json::Value m_axis_list{Json::arrayValue};
    std::vector<std::unique_ptr<MillTurnRow>> m_axis_rows;
    Json::Value m_tool_list{Json::arrayValue};
    std::vector<std::unique_ptr<MillTurnRow>> m_tool_rows;
    UpdateValuesModal m_values_modal;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    // The modal's answers (32973, 32977) and the posted rebuild of the rows.
    afx_msg LRESULT OnModalAnswer(WPARAM code, LPARAM index);
    DECLARE_MESSAGE_MAP()

private:
    void apply(Json::Value& list, bool tool);
    void remove(Json::Value& list, LPARAM index);
    // The rows rebuilt, the page laid out, the panel asked to lay out again.
    void rebuild_all();
};
