#include "ui/toolpath_editor/custom_toolpath_geometry_selection_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_selection_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_selection_panel_detail {

namespace te = toolpath_editor;

const single_tab_panel_kind panel_kind{te::selection_panel_template, L"Geometry Selection", &ProbingApplication::set_geometry_selection,
                                       te::code_save_selection, te::code_cancel_selection, te::code_selection_saved,
                                       te::code_selection_cancelled, toolkit::code_refresh_all};

}  // namespace custom_toolpath_geometry_selection_panel_detail

CustomToolpathGeometrySelectionPanel::CustomToolpathGeometrySelectionPanel() : SingleTabPanel(custom_toolpath_geometry_selection_panel_detail::panel_kind) {}

std::unique_ptr<TabDialog> CustomToolpathGeometrySelectionPanel::MakePage() const { return std::make_unique<CustomToolpathGeometrySelectionTab>(); }
