#include "ui/toolpath_editor/custom_toolpath_on_selection_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_toolpath_on_selection_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_on_selection_panel_detail {

namespace te = toolpath_editor;

const single_tab_panel_kind panel_kind{te::on_selection_panel_template, L"On Selection", &ProbingApplication::set_selection_rules,
                                       te::code_save_on_selection, te::code_cancel_on_selection, te::code_on_selection_saved,
                                       te::code_on_selection_cancelled, toolkit::code_refresh_all};

}  // namespace custom_toolpath_on_selection_panel_detail

CustomToolpathOnSelectionPanel::CustomToolpathOnSelectionPanel() : SingleTabPanel(custom_toolpath_on_selection_panel_detail::panel_kind) {}

std::unique_ptr<TabDialog> CustomToolpathOnSelectionPanel::MakePage() const { return std::make_unique<CustomToolpathOnSelectionTab>(); }
