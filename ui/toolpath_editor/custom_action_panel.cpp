/*
 * Binds the general single-tab panel to custom action rules by giving it a table of settings and
 * the page to show. The panel's save, cancel and refresh codes are the ones CustomActionTab
 * handles, and the saved and cancelled codes are the ones it sends back.
 */
#include "ui/toolpath_editor/custom_action_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_action_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_action_panel_detail {

namespace te = toolpath_editor;

// The entries are positional. Exchanging the save and cancel codes, or the two reply codes, would
// still compile but turn one action into the other.
const single_tab_panel_kind action_panel_kind{te::action_panel_template, L"Custom Actions",
                                              &ProbingApplication::set_edited_actions, te::code_save_action,
                                              te::code_cancel_action, te::code_action_saved,
                                              te::code_action_cancelled, toolkit::code_refresh_all};

}  // namespace custom_action_panel_detail

CustomActionPanel::CustomActionPanel() : SingleTabPanel(custom_action_panel_detail::action_panel_kind) {}

std::unique_ptr<TabDialog> CustomActionPanel::MakePage() const { return std::make_unique<CustomActionTab>(); }
