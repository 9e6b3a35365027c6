#include "cam/host_operation_records.h"

#include "cam/entity_ref.h"

#include <torvane/op_list.h>

namespace probing::cam {

bool CallOperationManager(::operation& record, int code)
{
    char ok = 0;
    DB_LIST_ENT* entry = nullptr;
    operation_manager(&record, code, &entry, &ok);
    if (code == 4)  // the host removed the operation's records
        DropEntityLookups();
    cur_op = record;
    return ok == 1;
}

}  // namespace probing::cam
