/*
 * Binds the generic single-tab panel to one move of a toolpath group: the kind names the template,
 * title, application slot and report codes, and MakePage supplies the page that does the editing.
 */
#include "ui/toolpath_editor/custom_toolpath_build_move_panel.h"

#include "app/application.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_build_move_panel_detail {

namespace te = toolpath_editor;

// The last code repeats code_move_saved, which the group panel passes on to its page.
const single_tab_panel_kind panel_kind{te::move_panel_template, L"Toolpath Group", &ProbingApplication::set_edited_toolpath_move,
                                       te::code_save_move, te::code_cancel_move, te::code_move_saved,
                                       te::code_move_cancelled, te::code_move_saved};

}  // namespace custom_toolpath_build_move_panel_detail

CustomToolpathBuildMovePanel::CustomToolpathBuildMovePanel() : SingleTabPanel(custom_toolpath_build_move_panel_detail::panel_kind) {}

std::unique_ptr<TabDialog> CustomToolpathBuildMovePanel::MakePage() const { return std::make_unique<CustomToolpathBuildMoveTab>(); }
