#pragma once
// Counts the heap allocations of one thread, and (while recording) keeps the call stack of each,
// so that a test can say where a frame allocated. Linking HeapProbe.cpp into a program replaces
// malloc and its kin there: every allocation, C++ or C (Bullet, ImGui, SQLite, the GL driver),
// passes through it. Not for sanitizer builds, whose runtime owns malloc.
#include <cstdint>
#include <string>

namespace vantage::testing {

class HeapProbe {
public:
    /// Starts counting the calling thread's allocations (other threads are not counted).
    static void Watch();
    /// Allocations of the watched thread since Watch.
    static int64_t Count();
    /// From now on count (and keep) only the allocations the program's own code asks for: those
    /// whose first caller past the C and C++ runtime lies in the program, not in a shared
    /// library (the GL driver's, the window system's). Unwinds every allocation: slower.
    static void CountOnlyProgram(bool only);
    /// Keeps the call stack of every allocation from now on (the first few thousand).
    static void StartRecording();
    static void StopRecording();
    /// How many stacks are kept so far, and dropping those kept after such a mark (a stretch
    /// that turned out not to count).
    static int Recorded();
    static void ForgetSince(int mark);
    /// The recorded allocations grouped by call stack, most frequent first, each with its count
    /// and the functions (file:line where the debug information tells) that called the
    /// allocator; at most `sites` groups. Empty when nothing was recorded.
    static std::string Report(int sites = 12);
};

}  // namespace vantage::testing
