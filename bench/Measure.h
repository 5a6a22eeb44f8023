#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string_view>

/// Seconds after its start by which every ride's automatic program is in full swing.
constexpr float SecondsToFullSwing = 62;

/// A measured figure and the most that it should be.
struct Target {
    std::string_view what;
    double measured = 0;
    double limit = 0;
};

/// Prints the figures beside their targets on the benchmark's line. Call it after the loop:
/// `Report(state, {{"times the bare loop", ours / bare, 3}, {"allocations", Allocations() - before, 0}});`
void Report(benchmark::State& state, std::initializer_list<Target> targets);

/// How often this thread has called `operator new` so far.
double Allocations();

/// For timing two things side by side in one loop.
template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
