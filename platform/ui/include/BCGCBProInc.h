// Headless stand-in for the BCGControlBar dialog and edit classes: they pass everything to MFC.
#pragma once

#include <afxwin.h>

class CBCGPDialog : public CDialog {
public:
    CBCGPDialog() = default;
    explicit CBCGPDialog(UINT template_id, CWnd* parent = nullptr) : CDialog(template_id, parent) {}
};

class CBCGPEdit : public CEdit {};
