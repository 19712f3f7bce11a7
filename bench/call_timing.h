// Times single calls one by one and sums them up as median and spread, in microseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

struct CallTimes {
  double median_us = 0;
  double p10_us = 0;
  double p90_us = 0;
};

// Runs between(i) untimed, then times call(i), for i = 0 .. calls - 1.
inline CallTimes Time_Calls(int calls, const std::function<void(int)>& call,
                            const std::function<void()>& between) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(calls));
  for (int i = 0; i < calls; ++i) {
    between();
    const Clock::time_point start = Clock::now();
    call(i);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) {
    return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))];
  };
  return {at(0.5), at(0.1), at(0.9)};
}
