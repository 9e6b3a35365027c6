// The probing settings panel in the host's function panel: the Preferences and Language pages.
#pragma once

#include "ui/toolkit/paged_function_panel.h"

#include <string>

class ProbingSettingsPanel : public PagedFunctionPanel {
public:
    static constexpr UINT template_id = 6400;

    ProbingSettingsPanel();

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    void OnOK() override;
    void OnCancel() override;
    void ShowHelp() override;

protected:
    void AddPages() override;
};
