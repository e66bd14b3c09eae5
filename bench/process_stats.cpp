#include "process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace

ProcessStats ReadProcessStats(pid_t pid) {
  ProcessStats stats;
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
    // schedstat: nanoseconds on a CPU, nanoseconds waiting, time slices.
    std::ifstream schedstat(task.path() / "schedstat");
    std::int64_t on_cpu = 0;
    if (schedstat >> on_cpu) stats.cpu_ns += on_cpu;
    stats.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches:") +
                     StatusField(task.path() / "status", "nonvoluntary_ctxt_switches:");
  }
  stats.peak_kib = StatusField(proc / "status", "VmHWM:");
  return stats;
}

}  // namespace bench
