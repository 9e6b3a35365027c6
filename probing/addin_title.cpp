/*
 * Returns cam::addin_title as a string the caller owns.
 */
#include "probing/addin_title.h"

#include "cam/host_operation_records.h"

namespace probing {

std::wstring addin_title()
{
    return cam::addin_title;
}

}  // namespace probing
