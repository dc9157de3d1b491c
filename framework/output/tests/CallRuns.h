#pragma once
// Recorded drawing calls: search for a run of calls, and print them for a
// failure message.

#include <algorithm>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

// True when the calls hold `run` as one contiguous run.
inline bool HasRun(const Calls& calls, const Calls& run) {
  return std::search(calls.begin(), calls.end(), run.begin(), run.end()) != calls.end();
}

inline std::string Joined(const Calls& calls) {
  std::string out;
  for (const std::string& c : calls) out += c + "\n";
  return out;
}
