// The custom output editor in the host's function panel: the list of custom outputs, written
// into the post processor file on OK.
#pragma once

#include "ui/toolkit/paged_function_panel.h"

#include <string>

class CustomLogPanel : public PagedFunctionPanel {
public:
    static constexpr UINT template_id = 5000;

    CustomLogPanel();

    // Shows the panel under `title` and waits in the host until it closes; true after OK.
    static bool Run(const std::wstring& title);

    BOOL OnInitDialog() override;
    // With the focus on OK: writes the working list into the post; a failed write keeps the
    // panel open.
    void OnOK() override;
    void OnCancel() override;
    void ShowHelp() override;

protected:
    void AddPages() override;
};
