// Headless stand-in for the host's Felwick dialog class: UIDialog marks the host dialog family.
#pragma once

#include <BCGCBProInc.h>

class UIDialog : public CBCGPDialog {
public:
    UIDialog() = default;
    explicit UIDialog(UINT template_id, CWnd* parent = nullptr) : CBCGPDialog(template_id, parent) {}
};
