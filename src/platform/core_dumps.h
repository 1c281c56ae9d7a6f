#pragma once

namespace veltrane {

// The environment variable that keeps core dumps on, for debugging a crash: "1" keeps them.
inline constexpr const char* keepCoreDumpsVariable = "VELTRANE_KEEP_CORE_DUMPS";

// Switches core dumps off for this process: a crash must not leave the API keys and secrets it
// holds in memory in a file on disk. On Linux the process is also marked not dumpable, which
// keeps other processes of the same user from reading its memory through ptrace or /proc.
// Returns false when the system refused (the program runs on regardless); does nothing and
// returns true when `keepCoreDumpsVariable` is "1".
bool switchOffCoreDumps();

}  // namespace veltrane
