#include "ui/xml_configuration/xml_tab_dialog.h"

#include "app/translator.h"

XMLTabDialog::XMLTabDialog() : TabDialog(template_id, nullptr, true) { title = probing::translate(L"Post"); }
