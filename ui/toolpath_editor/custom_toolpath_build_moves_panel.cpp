/*
 * Hosts the page that edits one toolpath group and sits between it and the move panel: a saved
 * move comes in as a panel request and goes out to the page as a page command.
 */
#include "ui/toolpath_editor/custom_toolpath_build_moves_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_build_moves_panel_detail {

namespace te = toolpath_editor;

// Unlike the move panel's kind, the last code is code_refresh_all.
const single_tab_panel_kind panel_kind{te::group_panel_template, L"Toolpath Group", &ProbingApplication::set_toolpath_moves,
                                       te::code_save_group, te::code_cancel_group, te::code_group_saved,
                                       te::code_group_cancelled, toolkit::code_refresh_all};

}  // namespace custom_toolpath_build_moves_panel_detail

CustomToolpathBuildMovesPanel::CustomToolpathBuildMovesPanel()
    : SingleTabPanel(custom_toolpath_build_moves_panel_detail::panel_kind)
{
}

BEGIN_MESSAGE_MAP(CustomToolpathBuildMovesPanel, SingleTabPanel)
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomToolpathBuildMovesPanel::OnPanelRequest)
END_MESSAGE_MAP()

std::unique_ptr<TabDialog> CustomToolpathBuildMovesPanel::MakePage() const
{
    return std::make_unique<CustomToolpathBuildMovesTab>();
}

LRESULT CustomToolpathBuildMovesPanel::OnPanelRequest(WPARAM code, LPARAM argument)
{
    if (code != toolpath_editor::code_move_saved)
        return OnQueryParent(code, argument);
    // The group itself is already stored when the report comes, so the page needs just the code
    // and the argument is an unused -1.
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, code, -1);
    return 0;
}
