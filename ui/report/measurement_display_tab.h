// The Measurement Display page of the measurement report: the chosen result set's operations
// and results as rows, and in the host's graphics its highlighted results, their feature
// entities, toolpaths, information pop-ups and leader lines while the page is shown.
#pragma once

#include "report/info_popup_slots.h"
#include "report/result_annotation_builder.h"
#include "report/result_sets.h"
#include "ui/report/measurement_operation_row.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include "cam/entity_ref.h"

#include <json/value.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class InfoPopup;

// The characters before the first blank and those after it; without a blank the text and "".
std::pair<std::string, std::string> split_at_first_space(const std::string& text);

class MeasurementDisplayTab : public TabDialog {
public:
    static constexpr UINT template_id = 5024;
    static constexpr int reports_label_id = 5051;
    static constexpr int report_combo_id = 5038;
    static constexpr int green_button_id = 5040;
    static constexpr int yellow_button_id = 5041;
    static constexpr int red_button_id = 5042;
    static constexpr int blue_button_id = 5043;
    static constexpr int grey_button_id = 5044;
    static constexpr int tile_button_id = 5054;
    static constexpr int all_button_id = 5055;
    static constexpr UINT_PTR leader_timer_id = 1;
    static constexpr UINT leader_timer_period = 100;
    using result_key = probing::measurement_results::result_key;

    MeasurementDisplayTab();
    ~MeasurementDisplayTab() override;
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    // Annotates every result of the stored sets, keeps their toolpaths, feature entities and
    // pop-ups, writes the sets back and remembers the feature entities' levels.
    void BuildResultAnnotations();
    // The entry with its tolerance state computed again, as after a tolerance edit.
    static Json::Value EvaluateTolerance(Json::Value entry);
    // (entity id, level) of every feature entity, in map order and ascending id order.
    void RememberEntityLevels();

    // The combo's items: every listed set that reads and has a "header", as "name date time".
    void FillReportList();
    // The rows of the chosen set's operations; expand states carried over by position.
    void RebuildRows();
    void Layout();
    // The chosen set's GUID text; "null" when the combo is empty or the index has no GUID.
    std::wstring ChosenReportGuid() const;

    // The chosen set's highlighted results drawn anew.
    void RedrawHighlights();
    void DeleteHighlightEntities();
    void HideFeatureEntities();
    void ShowFeatureEntities(int op_id, int cut_id);
    void DrawResultToolpath(int op_id, int cut_id);
    void HidePopups();
    void UpdateResultCounts();
    void ClearOperationStates();
    void RestoreOperationStates();
    // The leader lines drawn again when the view or a pop-up changed.
    void UpdatePopupLeaders();
    // Every listed set rewritten with each pop-up's rectangle in the entries of its key.
    void StorePopupRects();

    // The edits and commands of the rows and the Options buttons: each writes the stored sets
    // at once and redraws from them.
    void ApplyHighlightCheck(int control_id);
    // An operation row's plain edit writes only a value other than the one the row showed.
    void ApplyToleranceEdit(int control_id, bool with_partner);
    // The ISO class menu of a tolerance edit; the chosen class's deviations for the edit's
    // nominal size put into the edit and its partner. False when no class was put: no edit,
    // a nominal size of 0, the menu dismissed.
    bool ApplyToleranceGrade(int control_id);
    void OnSelectGreen();
    void OnSelectYellow();
    void OnSelectRed();
    void OnSelectBlue();
    void OnSelectGrey();
    void OnSelectAll();
    // Only the chosen set: every entry's "highlighted" true when its GUID is listed, else false.
    void ApplyResultSelection(const std::vector<std::string>& guids);
    // Shows (state 1) or hides (0) every result of the operation of row `row` in every set.
    void SetOperationDisplay(int row, int state);
    // Every pop-up moved to its slot over the graphics view in key order.
    void OnTilePopups();

    StaticHeader m_header;
    WStaticTransparent m_reports_label;
    ComboBoxCtrl m_report_combo;
    std::map<int, std::wstring> m_report_guids;
    WStaticTransparent m_options_label;
    CustomColoredMessageButton m_red_button, m_blue_button, m_green_button, m_yellow_button, m_grey_button;
    CustomIconMessageButton m_all_button, m_tile_button;
    WStaticTransparent m_measured_count_label, m_measured_count_value;
    WStaticTransparent m_out_of_tolerance_label, m_out_of_tolerance_value;
    CStatic m_separator;
    std::vector<MeasurementOperationRow> m_rows;
    std::deque<probing::cam::CamEntityRef> m_highlight_entities;
    std::deque<probing::cam::CamEntityRef> m_leader_entities;
    std::map<result_key, std::set<int>> m_feature_entities;
    std::map<int, unsigned char> m_operation_states;
    std::map<result_key, toolpath> m_toolpaths;
    std::vector<std::pair<int, int>> m_entity_levels;
    std::map<result_key, std::unique_ptr<InfoPopup>> m_popups;
    // Every read and write of a stored set goes through it: a command parses a set at most
    // once, and a set it stored is read back without a parse.
    probing::measurement_results::result_set_reader m_sets;
    std::array<double, 2> m_view_center{0.0, 0.0};
    std::array<double, 2> m_view_size{0.0, 0.0};
    // Set by a redraw or a moved pop-up: the next tick draws the leader lines whatever changed.
    bool m_view_center_reset = false;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM);
    afx_msg LRESULT OnReloadRows(WPARAM, LPARAM);
    afx_msg LRESULT OnRowExpanded(WPARAM row, LPARAM expanded);
    afx_msg LRESULT OnViewAnchorReset(WPARAM, LPARAM);
    afx_msg LRESULT OnShowResult(WPARAM op_id, LPARAM cut_id);
    afx_msg void OnReportSelected();
    afx_msg LRESULT OnOperationEyeToggled(WPARAM row, LPARAM state);
    DECLARE_MESSAGE_MAP()

private:
    // A new hidden pop-up for the entry at its stored rectangle or at the next slot.
    void place_popup(const result_key& key, const utility::vector_3d& target, const Json::Value& entry);
    void page_shown();
    void page_hidden();
    void draw_result_geometry(const Json::Value& entry, std::int32_t level);
    RealEditCtrl* find_tolerance_edit(int control_id);
    CheckButtonCtrl* find_display_check(int control_id);

    std::vector<probing::measurement_results::popup_slot> slots_;
    std::size_t next_slot_ = 0;
};
