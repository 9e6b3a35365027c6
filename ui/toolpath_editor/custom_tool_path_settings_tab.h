// The cycle editor's "Custom Toolpath Settings" page: the tool plane's alignment and plane
// policy, the toolpath display text, and four card lists (geometry-to-parameter links,
// parameter-to-geometry links, the geometry selection and the on-selection rules), each edited
// in its own panel. Every change goes straight into the application's edited cycle.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/toolpath_editor/card_list_section.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_link_geo_to_param_panel.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_link_param_to_geo_panel.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_selection_panel.h"
#include "ui/toolpath_editor/custom_toolpath_on_selection_panel.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <array>

class CustomToolPathSettingsTab : public TabDialog {
public:
    CustomToolPathSettingsTab();
    ~CustomToolPathSettingsTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The edits and the plane policy from the edited cycle (a null cycle leaves 9706 as it was).
    void LoadValues();
    // The cards of the four lists for the elements that have none; laid out.
    void BuildLists();
    void StoreAlignment();
    void StoreToolpathInfo();
    void OnPlanePolicySelected();
    // The data menu over the right-clicked edit: the selection ids for 9705, the geometry values
    // as "{" id "." key "}" for 9706.
    void InsertDataAtCaret(int control_id);
    void Layout();

    CardListSection geo_to_param, param_to_geo, selection, on_selection;
    StaticHeader alignment_header;
    WStaticTransparent alignment_label;
    TxtEditCtrl alignment_edit;  // 9705
    WStaticTransparent plane_policy_label;
    ComboBoxCtrl plane_policy_list;  // 9704
    StaticHeader display_header;
    WStaticTransparent display_label;
    TxtEditCtrl display_edit;  // 9706
    std::array<CStatic, 4> separators;
    CustomToolpathGeometryLinkGeoToParamPanel geo_to_param_panel;
    CustomToolpathGeometryLinkParamToGeoPanel param_to_geo_panel;
    CustomToolpathGeometrySelectionPanel selection_panel;
    CustomToolpathOnSelectionPanel on_selection_panel;
    ReorderListModal reorder_modal;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnPlanePolicyCommand() { OnPlanePolicySelected(); }
    afx_msg void OnAddGeoToParam() { geo_to_param.Add(); }
    afx_msg void OnReorderGeoToParam() { geo_to_param.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteGeoToParam(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditGeoToParam(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateGeoToParam(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveUpGeoToParam(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveDownGeoToParam(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnReorderedGeoToParam(WPARAM, LPARAM);
    afx_msg void OnAddParamToGeo() { param_to_geo.Add(); }
    afx_msg void OnReorderParamToGeo() { param_to_geo.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteParamToGeo(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditParamToGeo(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateParamToGeo(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveUpParamToGeo(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveDownParamToGeo(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnReorderedParamToGeo(WPARAM, LPARAM);
    afx_msg void OnAddGeometrySelection() { selection.Add(); }
    afx_msg void OnReorderGeometrySelection() { selection.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteGeometrySelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditGeometrySelection(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateGeometrySelection(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveUpGeometrySelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveDownGeometrySelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnReorderedGeometrySelection(WPARAM, LPARAM);
    afx_msg void OnAddOnSelection() { on_selection.Add(); }
    afx_msg void OnReorderOnSelection() { on_selection.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteOnSelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditOnSelection(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateOnSelection(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveUpOnSelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveDownOnSelection(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnReorderedOnSelection(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    void deleted(CardListSection& list, WPARAM control_id, LPARAM num_id);
    void moved(CardListSection& list, WPARAM control_id, LPARAM num_id, bool up);
    void reordered(CardListSection& list);
    // `key` of the cycle's "tool_plane" set to `text`; a "tool_plane" that is no object becomes one.
    void store_tool_plane(const char* key, const std::string& text);
};
