// The resources compiled into the add-in (generated from resources/).
#pragma once

#include <win32_standin.h>

#include <cstddef>

namespace probing::resources {

const win32::resource_blob* table_begin();
std::size_t table_size();

}  // namespace probing::resources
