#pragma once

#include <QString>
#include <QStringList>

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

// A whole-number option and where its value goes.
struct NumberOption
{
    const char* name; // "--games"
    int* pValue;
    int nLeast = 1;
};
// Reads "--name value" pairs of the numbers, and "--sim PATH"; false on
// anything else, or a value that is not a number or below its least.
bool ReadOptions(const QStringList& args, const std::vector<NumberOption>& numbers, QString& sim);

} // namespace NetBenchSupport
