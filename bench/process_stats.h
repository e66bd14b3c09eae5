// What the kernel counts for a running process and all its threads, read from /proc.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>

namespace bench {

struct ProcessStats {
  std::int64_t cpu_ns = 0;    // time on a CPU, all threads
  std::int64_t wakeups = 0;   // context switches, voluntary and not, all threads
  std::int64_t peak_kib = 0;  // peak resident set (VmHWM)
  // The main thread alone: time on a CPU, and time ready to run but waiting for one. What is
  // left of its life is time it waited for something else: a reply, a lock, a disk.
  std::int64_t main_cpu_ns = 0;
  std::int64_t main_queued_ns = 0;
};

// Nothing (all zero) once the process has gone.
ProcessStats ReadProcessStats(pid_t pid);

// Waits until the whole machine has been quiet (under 5 % of its CPU time busy) for `span`, so
// that a run never starts while the one before it is still winding down (Wine's services go on
// for a while after a program ends). False if it was not quiet within `limit`.
bool AwaitQuietMachine(std::chrono::milliseconds span, std::chrono::milliseconds limit);

}  // namespace bench
