// The bare timer that the pace references run: pty_bench started again as
// `pty_bench --timer` writes one byte every 20 ms until its terminal goes.
#pragma once

namespace bench {

int run_reference_timer();

}  // namespace bench
