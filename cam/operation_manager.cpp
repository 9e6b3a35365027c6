#include "cam/operation_manager.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/cam_operation.h"

#include <windows.h>

void OperationManager::refresh(bool)
{
    if (busy)
        return;
    // Host operations are not read yet: the group has no operations to list.
    operations.clear();
}

std::shared_ptr<probing::cam::cam_operation> OperationManager::current_operation() const
{
    for (const auto& op : operations)
        if (op->id == current_id)
            return op;
    return nullptr;
}

bool OperationManager::load_current_operation()
{
    // No listed operation can be loaded yet.
    show_message_box(L"Torvane Probing", probing::translate(L"UnableToLoadOperationData"), MB_OK);
    return false;
}
