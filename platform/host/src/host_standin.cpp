#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <torvane/operation.h>
#include <torvane/ribbon.h>

#include <cstring>

namespace host {

void reset() {
    reset_document();
    clear_ribbon_insertions();
    post_mode = 0;
    std::memset(post_args, 0, sizeof post_args);
    std::memset(&cur_op, 0, sizeof cur_op);
}

}  // namespace host
