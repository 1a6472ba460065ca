#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// What both network benchmarks share: waiting on the event loop, the
// clock they stamp by, the figures they print.
namespace NetBenchSupport {

// Handles events until done() holds or ms have passed; done()'s answer.
bool WaitFor(const std::function<bool()>& done, int ms);
std::int64_t NowNs();
// The p-th fraction of sorted values, the nearest rank.
double Percentile(const std::vector<double>& sorted, double p);
// The CPU's model name as the kernel gives it (lscpu's "Model name").
QString CpuModel();

} // namespace NetBenchSupport
