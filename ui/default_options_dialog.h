// The dialog that chooses which parameters of the current cycle are saved as its defaults.
// For now a placeholder: its template, shown and hidden by the operation panel; the list and
// its buttons come later.
#pragma once

#include <afxwin.h>

class DefaultOptionsDialog : public CDialog {
public:
    enum { IDD = 6269 };

    DefaultOptionsDialog() = default;

    // Refills the list from the current cycle; the placeholder has no list.
    void RefreshList();
};
