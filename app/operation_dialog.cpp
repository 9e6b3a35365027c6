#include "app/operation_dialog.h"

#include "app/application.h"
#include "app/resource_switch.h"

// The operation panel does not exist yet: the kind is taken and the panel counts as cancelled.
bool open_operation_dialog(int kind)
{
    resource_handle_switch resources;
    if (ProbingApplication* app = probing_app())
        app->kind = kind;
    return false;
}
