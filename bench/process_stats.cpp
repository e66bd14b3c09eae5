#include "process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

namespace {

// The number after `key` in a /proc status file, or 0.
std::int64_t StatusField(const std::filesystem::path& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size()));
  }
  return 0;
}

// Busy and total CPU time of all cores so far, in the kernel's ticks (/proc/stat's first line).
std::pair<std::int64_t, std::int64_t> MachineTicks() {
  std::ifstream in("/proc/stat");
  std::string cpu;
  in >> cpu;
  std::int64_t busy = 0, total = 0, value = 0;
  // user nice system idle iowait irq softirq; the hypervisor's steal is not the machine's own work
  for (int field = 0; field < 7 && in >> value; ++field) {
    total += value;
    if (field != 3 && field != 4) busy += value;
  }
  return {busy, total};
}

}  // namespace

bool AwaitQuietMachine(std::chrono::milliseconds span, std::chrono::milliseconds limit) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  do {
    const auto [busy_before, total_before] = MachineTicks();
    std::this_thread::sleep_for(span);
    const auto [busy_after, total_after] = MachineTicks();
    const std::int64_t total = total_after - total_before;
    if (total > 0 && (busy_after - busy_before) * 20 < total) return true;
  } while (std::chrono::steady_clock::now() < give_up);
  return false;
}

ProcessStats ReadProcessStats(pid_t pid) {
  ProcessStats stats;
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
    // schedstat: nanoseconds on a CPU, nanoseconds waiting, time slices.
    std::ifstream schedstat(task.path() / "schedstat");
    std::int64_t on_cpu = 0;
    std::int64_t queued = 0;
    if (schedstat >> on_cpu >> queued) {
      stats.cpu_ns += on_cpu;
      if (task.path().filename() == std::to_string(pid)) {
        stats.main_cpu_ns = on_cpu;
        stats.main_queued_ns = queued;
      }
    }
    stats.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches:") +
                     StatusField(task.path() / "status", "nonvoluntary_ctxt_switches:");
  }
  stats.peak_kib = StatusField(proc / "status", "VmHWM:");
  return stats;
}

}  // namespace bench
