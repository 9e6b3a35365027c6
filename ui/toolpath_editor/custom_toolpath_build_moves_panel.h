// The editor panel of one toolpath group of the edited cycle. It owns the move panel through its
// page and passes that panel's saved report on to the page, which rebuilds its moves.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathBuildMovesPanel : public SingleTabPanel {
public:
    CustomToolpathBuildMovesPanel();
    void LoadGroup(const Json::Value& group) { Load(group); }  // null: a new group

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
    // The move panel's saved report (33062) sent on to the page; every other request as the family's.
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM argument);
    DECLARE_MESSAGE_MAP()
};
