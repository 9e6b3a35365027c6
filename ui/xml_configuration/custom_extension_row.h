// One line of the custom extension list of the "Post" page: the remove button, the frame and
// the extension's name under its caption.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <string>

class CustomExtensionRow {
public:
    // The row of the extension on `parent`; its remove button sends 32997 (1, `index`).
    bool Create(CWnd* parent, const std::wstring& name, const std::wstring& extension_id, int index);
    // Places the row in (left, top, right, bottom); its height.
    int Layout(const CRect& origin);
    void Destroy();

    std::wstring id;
    CustomIconMessageButton remove_button;
    StaticBox frame;
    WStaticTransparent name_caption;
    WStaticTransparent name_label;
};
