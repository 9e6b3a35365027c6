// The Cycle page's geometry pick dispatcher. No pick routine is wired yet: every selection
// command is refused.
#include "ui/cycle_parameter_tab_dialog.h"

bool CycleParameterTabDialog::PickGeometry(int) { return false; }
