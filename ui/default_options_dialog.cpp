#include "ui/default_options_dialog.h"

void DefaultOptionsDialog::RefreshList() {}
