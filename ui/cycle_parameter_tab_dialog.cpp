#include "ui/cycle_parameter_tab_dialog.h"

#include "app/translator.h"

CycleParameterTabDialog::CycleParameterTabDialog() : TabDialog(1271, nullptr, false) { title = probing::translate(L"Cycle"); }
