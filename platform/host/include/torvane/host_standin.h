// Controls of the host stand-in for tests.
#pragma once

namespace host {

// Back to a fresh host: an empty document (reset_document), no ribbon insertions, cur_op,
// post_mode and post_args zeroed.
void reset();

}  // namespace host
