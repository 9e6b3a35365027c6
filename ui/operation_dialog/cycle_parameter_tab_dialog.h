// The Cycle page of the operation panel: the geometry tree of the current probing operation,
// the current cycle's set-up choices, surface grid, probe tool, result and custom output lists,
// validation and jump options, parameter rows and additional inputs, and its preview. The
// page keeps no visibility state of its own: Rebuild makes the rows for a cycle kind, Refresh
// loads values and states from the model after every change, UpdateLayout places what is shown.
//
// The page's work lives in files of their own: cycle_parameter_tab_sections.cpp (sections,
// tree switching, tool choice, highlight, set-up choices), _rebuild.cpp (rebuild, refresh,
// layout), _commands.cpp (page commands, manual entry, preview, surface grid), _validation.cpp
// (validation and jump options), _pick*.cpp (geometry picking) and _menu.cpp (the tree's
// context menu and the grid sliders).
#pragma once

#include "cam/entity_ref.h"
#include "ui/operation_dialog/cycle_custom_log_list_ctrl.h"
#include "ui/operation_dialog/cycle_result_list_ctrl.h"
#include "ui/operation_dialog/tool_list_ctrl.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/slider_dragging_ctrl.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"
#include "utility/variant.h"

#include <afxbutton.h>
#include <afxwin.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace probing {
class operation;
class probe_cycle;
}
class BundleEditDialog;
class CyclePreviewDialog;
class GeometryTreeCtrl;
class ManualEntryDialog;
class ParameterField;
class SelectableListDialog;
// The item flags of the geometry tree's context menu (GeometryViewMenu::ItemFlags).
struct GeometryViewMenuFlags;

class CycleParameterTabDialog : public TabDialog {
public:
    // The hosts' references a pick collects, in the order picked.
    using PickedEntityQueue = std::deque<probing::cam::CamEntityRef>;

    // One condition of the validation and jump options: its row on the page.
    struct ValidationRow {
        int condition = -1;
        const wchar_t* label_key = nullptr;
        const wchar_t* manual_entry_title = nullptr;
        int label_id = 0, action_id = 0, target_id = 0, comment_id = 0, button_id = 0;
        CStatic label;
        ComboBoxCtrl action;
        ComboBoxCtrl target;
        TxtEditCtrl comment;  // hidden; edited in the manual entry dialog
        CMFCButton add_button;  // "Add", from the template
    };
    // A collapsible section of validation rows under its header check box.
    struct ValidationSection {
        int header_id = 0;
        const wchar_t* header_key = nullptr;
        int first_row = 0, row_count = 0;  // into validation_rows
        CButton header;
    };
    static constexpr int section_validation = 0, section_detection = 1, section_tool_breakage = 2,
                         section_goto_option = 3;

    // Title "Cycle"; the modeless dialogs are constructed, not created.
    CycleParameterTabDialog();
    ~CycleParameterTabDialog() override;

    UINT GetTemplateId() const override { return 1271; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    // The six notification handlers.
    virtual void OnGeometryTreeClick(NMHDR* header, LRESULT* result);
    virtual void OnGeometryTreeSelChanged(NMHDR* header, LRESULT* result);
    virtual void OnToolListHeader();
    virtual void OnAdditionalInputsToggle();
    virtual void OnResultListHeader();
    virtual void OnCustomOutputHeader();

    // Sections, tool choice, highlight and set-up choices.
    void OnToolListItemChanged(NMHDR* header, LRESULT* result);
    // Marks the current cycle's geometry in the host after clearing the last marks.
    void HighlightCurrentGeometry();
    // Shows or hides the rows that are additional inputs by the current cycle's flag.
    void ShowAdditionalInputs();
    void OnSuppressProbeChanged();
    void OnSpindleTurretChanged();
    void OnWorkTypeChanged();
    void OnAxisCombinationChanged();

    // The tolerance bands of every cycle the page showed, read as pairs on the values they end
    // with (probing::cycle::tolerance_bands): a reversed band gets one box, both its ends take
    // the values the page last showed the band in order with before either end was typed, and
    // the cycle keeps them. Called before the panel's OK only: a look at another page or
    // another cycle keeps what was typed.
    void CommitPage() override;

    // Rebuild, refresh and layout.
    void Rebuild();
    void Refresh();
    void RecheckWorkType();
    void InitAdditionalInputsTooltip();
    void UpdateLayout();

    // Validation and jump options.
    void FillActionLists();
    void OnValidationHeader();
    void OnDetectionHeader();
    void OnToolBreakageHeader();
    void OnGotoOptionHeader();
    void OnValidationActionChanged();
    void OnValidationTargetChanged();
    void OnDetectionActionChanged();
    void OnDetectionTargetChanged();
    void OnToolBreakageActionChanged();
    void OnToolBreakageTargetChanged();
    void OnGotoOptionActionChanged();
    void OnGotoOptionTargetChanged();
    void StoreValidation();
    void StoreDetectionValidation();
    void StoreToolBreakageValidation();
    void StoreGotoOption();
    void ShowValidationSelections();

    // Commands and page messages.
    void OnPreview();
    void UpdatePreview();
    // The manual entry dialog for the comment of validation row `row` (0 to 7, table order).
    void OnAddManualEntry(int row);
    // A click on the "Add" button `id`.
    void OnManualEntryButton(UINT id);
    LRESULT OnPageCommand(WPARAM code, LPARAM value);
    void UpdateGridPreview();
    void ShowSurfaceGrid(bool show);
    // The bulk edit window's lists, parameters, snapshots and layout anew, when it is visible.
    void RefreshBulkEdit();

    // Geometry picking: the dispatcher and its routines, each taking the cycle's measure type.
    bool PickGeometry(int command);
    bool PickPoints(int measure_type, bool top_geometry);
    bool PickProfilePoints(int measure_type);
    bool PickPointsOrLine(int measure_type);
    bool PickLines(int measure_type, int count);
    bool PickProfilePointPairs(int measure_type);
    bool PickProfileArcPairs(int measure_type);
    bool PickPointSet(int measure_type, int count, const std::wstring& prompt_key);
    bool PickStock(int measure_type);
    bool PickChain(int measure_type, bool set_direction);
    bool PickArcs(int measure_type);
    bool PickProfileCircles(int measure_type);
    bool PickArcSet(int measure_type, int count);
    bool PickSurfaceThreePoints(int measure_type);
    bool PickSurfacePoints(int measure_type, bool point_3d);
    bool PickPcd(int measure_type);
    bool PickCustomGeometry(int measure_type);
    // Geometry from the queue, grouped by frame, handed to the operation; then the refreshes.
    void CommitPickedEntities(PickedEntityQueue& queue, int measure_type, int plane_id);
    // The geometry tree's context menu.
    void GetGeometryMenuItems(GeometryViewMenuFlags& flags);

    // Members, in their order.
    std::shared_ptr<probing::operation> operation;
    CStatic tree_hint;  // 8000
    std::unique_ptr<GeometryTreeCtrl> tree;  // 1971
    std::unique_ptr<BundleEditDialog> bulk_edit;  // 1700
    PickedEntityQueue grid_points;         // the points the grid preview drew, for the picks
    PickedEntityQueue selected_surfaces;   // (entity id, face tag) of the surfaces the grid covers
    PickedEntityQueue highlighted;         // what HighlightCurrentGeometry marked last
    std::deque<int> grid_graphics;         // temporary graphics of the grid preview
    CStatic grid_label, u_label, v_label;  // 1500, 1501, 1502
    IntEditCtrl u_count_edit, v_count_edit;  // 1503, 1504
    CStatic measuring_axis_label;  // 1509
    ComboBoxCtrl measuring_axis;   // 1510
    CStatic suppress_probe_label;  // 1514
    ComboBoxCtrl suppress_probe;   // 1513
    CStatic spindle_turret_label;  // 1606
    ComboBoxCtrl spindle_turret;   // 1605
    CStatic work_type_label;       // 1608
    ComboBoxCtrl work_type;        // 1607
    CStatic axis_combination_label;  // 1610
    ComboBoxCtrl axis_combination;   // 1609
    SliderDraggingCtrl u_offset_slider, v_offset_slider;  // 1505, 1507
    SliderDraggingCtrl u_length_slider, v_length_slider;  // 1506, 1508
    CButton tool_header;  // 1969
    ToolListCtrl tool_list;  // 1987
    CButton result_header;  // 1079
    CycleResultListCtrl result_list;  // 1078
    CButton custom_output_header;  // 2080
    CycleCustomLogListCtrl custom_output_list;  // 2081
    std::array<ValidationSection, 4> validation_sections;
    std::array<ValidationRow, 8> validation_rows;
    std::unique_ptr<ManualEntryDialog> manual_entry;  // 2035
    std::unique_ptr<SelectableListDialog> axis_picker;  // 8050
    CStatic parameter_separator, additional_top_separator, additional_bottom_separator;  // 1966, 1654, 1655
    CustomIconMessageButton additional_toggle;  // 1656
    CStatic additional_label;  // 1653
    std::unique_ptr<CyclePreviewDialog> preview;  // 3600
    CMFCButton preview_button;  // 3602
    std::vector<std::unique_ptr<ParameterField>> rows;
    bool pick_in_progress = false;
    // The grid preview's state: it draws only while its controls are shown by a surface pick.
    bool dragging = false;
    bool on_surface_check = false;
    bool grid_shown = false;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    DECLARE_MESSAGE_MAP()

private:
    // Each cycle the page showed, whose tolerance bands it commits: each band's ends as last
    // shown in order, and whether the user typed one of them since.
    struct shown_bands {
        std::weak_ptr<probing::probe_cycle> cycle;
        std::vector<std::pair<utility::variant, utility::variant>> ordered;
        std::vector<bool> typed;
    };
    std::vector<shown_bands> shown_bands_;
    // The shown cycle's entry; made with its bands as they stand when the page first shows it.
    shown_bands& take_ordered_bands(const std::shared_ptr<probing::probe_cycle>& cycle);
    // The shown cycle's bands that are in order and untyped, as the page shows them now.
    void keep_ordered_bands();
    // The user typed the parameter `key` of the shown cycle: its band waits for the commit.
    void note_typed_band_end(const std::wstring& key);

    void init_validation_table();
    // The section's header check state into the cycle, its rows shown or hidden, the manual
    // entry dialog hidden, laid out, the panel asked for a new layout.
    void on_section_header(int section);
    // The jump targets (ui/operation_dialog/jump_targets.h) of every row of the section with its stored goto id.
    void fill_section_targets(int section);
    void on_action_changed(int section);
    int stored_goto_id(int condition) const;
    std::wstring stored_comment(int condition) const;
    void store_comment(int condition, const std::wstring& text);
    // The detection, tool breakage or goto option block from the section's rows.
    void store_block(int section);
    void store_section(int section);
    // The list shown and enabled exactly when its header is checked.
    void set_list_section(CButton& header, CListCtrl& list);
    void after_list_header();
    ValidationRow* row_of_comment(int control_id);
    int section_of_condition(int condition) const;
    void clear_grid_preview();
    // The U/V grid's labels, count edits and sliders shown or hidden (grid_shown follows).
    void show_grid_controls(bool show);
    void create_validation_sections();
    void fill_setup_combos();
    void create_modeless_dialogs();
};
