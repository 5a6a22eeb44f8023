/*
 * Counts the calls to operator new by replacing the global operators, and turns measured figures
 * into a benchmark's label.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// One count for each thread, so other threads don't disturb a measurement.
thread_local std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would pass for a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

double Allocations()
{
    return static_cast<double>(allocations);
}

// A figure equal to its limit passes, while NaN counts as missed.
void Report(benchmark::State& state, std::initializer_list<Target> targets)
{
    std::string label;
    for (const Target& target : targets)
        label += fmt::format("| {:.3g} {} (target: at most {:.3g}){} ", target.measured, target.what, target.limit,
                             target.measured <= target.limit ? "" : " MISSED");
    state.SetLabel(label);
}
