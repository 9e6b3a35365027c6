// The Cycle page of the operation panel. For now a placeholder: its template with the nine
// template buttons and its title; the page's sections come later.
#pragma once

#include "ui/toolkit/tab_dialog.h"

class CycleParameterTabDialog : public TabDialog {
public:
    CycleParameterTabDialog();

    UINT GetTemplateId() const override { return 1271; }
};
