#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Cascade {

/// How long something took, each time that it was done. In milliseconds, by the wall clock.
class Timings {
public:
    /// Does `work`, and notes and gives its time.
    template <class Work>
    double Measure(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        return samples.emplace_back(taken.count());
    }

    double Median() const { return Percentile(50); }

    double Percentile(std::size_t percent) const {
        std::vector<double> sorted = samples;
        std::ranges::sort(sorted);
        return sorted.at(std::min(sorted.size() * percent / 100, sorted.size() - 1));
    }

private:
    std::vector<double> samples;
};

}  // namespace Cascade
