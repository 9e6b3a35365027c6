/*
 * Swaps the MFC resource handle only when it differs, so a nested switch does nothing and leaves
 * the restoring to the outer one.
 */
#include "app/resource_switch.h"

#include "app/module.h"

#include <afxwin.h>

resource_handle_switch::resource_handle_switch()
{
    HMODULE module = module_handle();
    if (!module)
        return;
    HINSTANCE current = AfxGetResourceHandle();
    if (current == module)
        return;
    switched_ = true;
    previous_ = current;
    AfxSetResourceHandle(module);
}

resource_handle_switch::~resource_handle_switch()
{
    if (switched_)
        AfxSetResourceHandle(previous_);
}
