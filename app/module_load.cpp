// Built only into the shared library: makes the entry point and resources known to the loader.
#include "app/module.h"
#include "app/resources.h"

namespace {

const bool announced = [] {
    win32::announce_module(DllMain, probing::resources::table_begin(), probing::resources::table_size());
    return true;
}();

}  // namespace
