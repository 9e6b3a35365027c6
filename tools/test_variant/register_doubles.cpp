// Built only into the test variant of the add-in: a post whose control name begins with
// "double_control" gets the test-double controller.
#include "doubles/double_control.h"
#include "probing/registry.h"

namespace {

std::shared_ptr<probing::cnc_definition::base> make_double_control()
{
    return std::make_shared<probing::testing::double_control>();
}

const bool registered = [] {
    probing::register_controller(probing::testing::double_control::controller_id, make_double_control);
    return true;
}();

}  // namespace
