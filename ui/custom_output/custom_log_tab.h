// The settings page of one custom output, the only page of the custom output modal: its ID,
// sequence numbers, categories, strategies and output lines.
#pragma once

#include "probing/custom_log.h"
#include "ui/custom_output/custom_list_ctrl.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <memory>
#include <memory>
#include <string>
#include <vector>

// One output line: its delete button, its text box and a separator.
struct CustomLogLineRow {
    int number = 0;  // a fresh control-id value: the delete button's wParam
    CustomButtonCtrl delete_button;
    TxtEditCtrl text;
    CStatic separator;
};

class ProbingApplication;
namespace probing::cnc_definition {
class base;
}

class CustomLogTab : public TabDialog {
public:
    static constexpr UINT template_id = 5004;
    static constexpr int category_list_id = 5006;
    static constexpr int strategy_list_id = 5007;
    static constexpr int add_line_command = 5008;

    CustomLogTab();
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;

    // The three variable tables of the application from a controller made from the settings;
    // empty when none can be made.
    static void BuildVariableTables();
    // The tables from the cycles of `controller`, then of each extension attached to it; a
    // later cycle of a number replaces an earlier one.
    static void FillVariableTables(ProbingApplication& app, const std::shared_ptr<probing::cnc_definition::base>& controller);
    void LoadRecord();
    void RebuildLineRows();
    void AddLine();
    void DeleteLine(int number);
    // Checks the ID and stores the record; false when the ID is refused.
    bool Save();
    void InsertVariable(int control_id);
    void LayoutControls();

    StaticHeader header;
    std::array<WStaticTransparent, 4> labels;  // Log ID, sequence number, category, strategy
    TxtEditCtrl id_box;
    ComboBoxCtrl sequence;
    CustomListCtrl categories;  // 5006
    CustomListCtrl strategies;  // 5007
    CStatic separator;
    StaticHeader add_line_header;
    CustomIconMessageButton add_line_button;  // 5008
    std::vector<std::unique_ptr<CustomLogLineRow>> line_rows;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM tag);
    afx_msg LRESULT OnDeleteLine(WPARAM number, LPARAM);
    afx_msg LRESULT OnRebuildLater(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::wstring> LineTexts(int skipped_number) const;
    void LinesChanged();
};
