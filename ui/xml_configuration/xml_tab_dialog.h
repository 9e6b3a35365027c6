// The "Post" page of the XML configuration panel (template 1517). It shows nothing yet.
#pragma once

#include "ui/toolkit/tab_dialog.h"

class XMLTabDialog : public TabDialog {
public:
    static constexpr UINT template_id = 1517;

    XMLTabDialog();
    UINT GetTemplateId() const override { return template_id; }
};
