/*
 * Loads the stored chunks of a single operation, chosen at call time from the application's fixed
 * id and the current machine group.
 */
#include "operations/operation_data.h"

#include "app/application.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"

#include <windows.h>

namespace cam::Operation {

std::vector<char> get_probing_data()
{
    const ProbingApplication* app = probing_app();
    const int fixed_id = app ? app->operation_manager.fixed_data_id : -1;
    const std::vector<int> ids = probing::cam::OperationIdsOfCurrentMachineGroup();
    if (ids.empty() && fixed_id < 0)
        return {};
    OutputDebugStringW(L"cam::Operation::get_probing_data()\n");
    // Zero counts as a set id; when nothing is stored under it, the group's last operation is
    // tried.
    if (fixed_id >= 0) {
        std::vector<char> data = probing::cam::ReadStoredChunks(fixed_id);
        if (!data.empty())
            return data;
    }
    return ids.empty() ? std::vector<char>() : probing::cam::ReadStoredChunks(ids.back());
}

}  // namespace cam::Operation
