#include "legacy/legacy_operation_data.h"

#include "app/application.h"

namespace legacy {

namespace {

bool refuse()
{
    show_message_box(L"Torvane Probing", L"Could not load cycle data", MB_OK);
    return false;
}

}  // namespace

// No converter reads these formats yet: both refuse.
bool load_legacy_operation_data(int, std::vector<char>&) { return refuse(); }
bool load_ancient_operation_data(int, std::vector<char>&) { return refuse(); }

}  // namespace legacy
