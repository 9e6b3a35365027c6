#include "probing/addin_title.h"

#include "cam/operation_creation.h"

namespace probing {

std::wstring addin_title()
{
    return cam::addin_title;
}

}  // namespace probing
