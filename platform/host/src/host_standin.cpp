#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/operation.h>
#include <torvane/ribbon.h>

#include <cstring>

namespace host {

void reset() {
    set_machine_groups({});
    clear_ribbon_insertions();
    post_mode = 0;
    std::memset(post_args, 0, sizeof post_args);
    std::memset(&cur_op, 0, sizeof cur_op);
}

}  // namespace host
