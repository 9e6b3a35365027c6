/*
 * Reads the stored probing chunks of the last listed operation in the current machine group;
 * without such operations the result is empty.
 */
#include "cam/operation_data.h"

#include "cam/cam_operation.h"
#include "cam/operation_groups.h"

#include <windows.h>

namespace cam::Operation {

std::vector<char> get_probing_data()
{
    const std::vector<int> ids = probing::cam::OperationIdsOfCurrentMachineGroup();
    if (ids.empty())
        return {};
    OutputDebugStringW(L"cam::Operation::get_probing_data()\n");
    return probing::cam::ReadStoredChunks(ids.back());
}

}  // namespace cam::Operation
