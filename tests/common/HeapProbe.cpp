/*
 * Replaces the malloc family so that a call first passes through Note and then goes on to glibc's
 * own allocator. Note ignores threads other than the watched one, applies the program-only filter
 * and, while recording, copies the call stack into fixed storage. Watch has to come first, since
 * nothing is counted before it; CountOnlyProgram looks up the code ranges its filter needs. Report
 * reads the stored stacks later, groups equal ones and turns their addresses into source lines
 * through addr2line. All this state is global, so a process has one probe.
 */
#include "tests/common/HeapProbe.h"

#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

// glibc's own allocator, under the names it keeps for programs that replace malloc.
extern "C" {
// The replacements below forward to these names; calling malloc from them would enter Note again
// without end. free needs no replacement, because the blocks still come from glibc's heap.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

constexpr int kDepth = 40;
constexpr int kMaxRecords = 4096;

struct Record {
    int depth;
    void* frames[kDepth];
};

// Fixed storage: recording must not allocate.
Record records[kMaxRecords];
std::atomic<int> recorded{0};
std::atomic<int64_t> counted{0};
std::atomic<bool> watching{false};
std::atomic<bool> recording{false};
pthread_t watched;
// True while backtrace runs, so that an allocation made by the unwinder leaves Note at once
// instead of unwinding again.
thread_local bool insideRecord = false;

// Code address ranges, found before counting starts: the program's own, and the C and C++
// runtime's (malloc, operator new), which sit between a caller and the allocation.
struct Range {
    // Half open: end is the first address past the range. The default holds no address, and
    // program.end == 0 also means that the ranges have not been looked up yet.
    uintptr_t begin = 0, end = 0;
    bool Holds(const void* p) const { return uintptr_t(p) >= begin && uintptr_t(p) < end; }
};
constexpr int kMaxRuntimes = 8;
Range program;
Range runtimes[kMaxRuntimes];
int runtimeCount = 0;
std::atomic<bool> programOnly{false};

bool InRuntime(const void* p) {
    for (int i = 0; i < runtimeCount; ++i)
        if (runtimes[i].Holds(p)) return true;
    return false;
}

/// Whether the allocation whose stack is `frames` was asked for by the program's own code.
bool ByProgram(void* const* frames, int depth) {
    int i = 2;  // Note and malloc
    while (i < depth && InRuntime(frames[i])) ++i;
    // A stack that ends while still inside the runtime counts as not the program's. With the
    // frames Note, malloc, operator new, engine code, i stops at 3 and that frame is tested.
    return i < depth && program.Holds(frames[i]);
}

// Must stay a frame of its own: ByProgram and Report skip exactly two frames, this one and the
// malloc variant, before they look for the caller.
__attribute__((noinline)) void Note() {
    if (!watching.load(std::memory_order_relaxed) || !pthread_equal(pthread_self(), watched)) return;
    if (insideRecord) return;  // the unwinder's own
    void* frames[kDepth];
    int depth = 0;
    const bool record = recording.load(std::memory_order_relaxed);
    if (programOnly.load(std::memory_order_relaxed) || record) {
        insideRecord = true;
        depth = backtrace(frames, kDepth);
        insideRecord = false;
        // The filter comes before the counter, so Count and the kept stacks leave out the same
        // allocations.
        if (programOnly.load(std::memory_order_relaxed) && !ByProgram(frames, depth)) return;
    }
    counted.fetch_add(1, std::memory_order_relaxed);
    if (!record) return;
    const int i = recorded.load(std::memory_order_relaxed);
    if (i >= kMaxRecords) return;
    records[i].depth = depth;
    std::memcpy(records[i].frames, frames, sizeof(void*) * size_t(depth));
    recorded.store(i + 1, std::memory_order_relaxed);
}

int NoteRange(dl_phdr_info* info, size_t, void*) {
    // Starts inverted so that the first executable segment sets both ends; without one, begin
    // stays above end and Holds is false.
    Range r{UINTPTR_MAX, 0};
    for (int k = 0; k < info->dlpi_phnum; ++k) {
        const ElfW(Phdr)& h = info->dlpi_phdr[k];
        if (h.p_type != PT_LOAD || !(h.p_flags & PF_X)) continue;
        // Segments at 0x1000-0x2000 and 0x5000-0x6000 give the single range 0x1000-0x6000, gap
        // included.
        r.begin = std::min<uintptr_t>(r.begin, info->dlpi_addr + h.p_vaddr);
        r.end = std::max<uintptr_t>(r.end, info->dlpi_addr + h.p_vaddr + h.p_memsz);
    }
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    if (!program.end && name[0] == '\0')  // the first one listed is the program
        program = r;
    else if ((std::strstr(name, "libstdc++") || std::strstr(name, "/libc.so") || std::strstr(name, "libgcc_s")) &&
             runtimeCount < kMaxRuntimes)
        runtimes[runtimeCount++] = r;
    return 0;
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
    Note();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Note();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    Note();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    // Refused before Note, so a bad alignment is not counted. The bit test passes powers of two:
    // 16 & 15 is 0, but 24 & 23 is 16. On either failure out is left alone.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Note();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace vantage::testing {

namespace {

std::string Executable() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

/// Frames of libc and of the C++ library's operator new.
bool InAllocator(void* address) {
    // Asks the dynamic linker instead of using the ranges, which are filled only by
    // CountOnlyProgram(true).
    Dl_info info{};
    if (!dladdr(address, &info)) return false;
    const char* file = info.dli_fname ? info.dli_fname : "";
    return std::strstr(file, "libstdc++") || std::strstr(file, "/libc.so");
}

/// Each address as "function file:line" lines (inlined callers included), from the debug
/// information of the program through addr2line; another library's frames by their symbol.
std::map<void*, std::vector<std::string>> Describe(const std::vector<void*>& addresses) {
    std::map<void*, std::vector<std::string>> out;
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&Note), &self);
    std::vector<void*> ours;
    for (void* a : addresses) {
        Dl_info info{};
        if (dladdr(a, &info) && info.dli_fbase == self.dli_fbase) {
            ours.push_back(a);
            continue;
        }
        char line[512];
        std::snprintf(line, sizeof line, "%s (%s)", info.dli_sname ? info.dli_sname : "?",
                      info.dli_fname ? info.dli_fname : "?");
        out[a].push_back(line);
    }
    const std::string exe = Executable();
    std::string command = "addr2line -C -f -i -a -e '" + exe + "'";
    // The offsets are taken from the load base: a return address 0x5010 in a program loaded at
    // 0x4000 becomes 0x100f.
    for (void* a : ours) {
        char hex[32];
        // A return address points past its call: look up the call itself.
        std::snprintf(hex, sizeof hex, " 0x%zx",
                      size_t(static_cast<char*>(a) - static_cast<char*>(self.dli_fbase)) - 1);
        command += hex;
    }
    // One process serves all addresses. With none to ask about, or when popen fails, lines stays
    // empty and the last loop supplies plain offsets instead.
    std::FILE* pipe = ours.empty() ? nullptr : ::popen((command + " 2>/dev/null").c_str(), "r");
    size_t next = 0;
    std::vector<std::string> lines;
    if (pipe) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            std::string l(buffer);
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
            lines.push_back(l);
        }
        ::pclose(pipe);
    }
    // "0xADDR", then (function, file:line) pairs, per address.
    for (size_t i = 0; i < lines.size(); ++i) {
        // next counts the address lines seen, so ours[next - 1] owns the pairs that follow; this
        // relies on addr2line answering in the order asked.
        if (lines[i].rfind("0x", 0) == 0) {
            ++next;
            continue;
        }
        if (next == 0 || next > ours.size() || i + 1 >= lines.size()) continue;
        std::string function = lines[i];
        if (function.size() > 120) function = function.substr(0, 117) + "...";
        std::string where = lines[++i];
        if (const auto cut = where.find(" (discriminator"); cut != std::string::npos) where.resize(cut);
        // "/any/build/../engine/x.cpp" -> "engine/x.cpp"
        if (const auto up = where.rfind("/../"); up != std::string::npos) where.erase(0, up + 4);
        out[ours[next - 1]].push_back(function + "  " + where);
    }
    for (void* a : ours)
        if (out[a].empty()) {
            char line[64];
            std::snprintf(line, sizeof line, "program+0x%zx",
                          size_t(static_cast<char*>(a) - static_cast<char*>(self.dli_fbase)));
            out[a].push_back(line);
        }
    return out;
}

}  // namespace

void HeapProbe::Watch() {
    watched = pthread_self();
    watching.store(true);
}

void HeapProbe::CountOnlyProgram(bool only) {
    // The ranges are looked up once, so a library loaded later is in none of them. This happens
    // before the flag is set, since ByProgram needs the ranges.
    if (only && !program.end) {
        runtimeCount = 0;
        dl_iterate_phdr(NoteRange, nullptr);
        void* warm[4];
        backtrace(warm, 4);  // the unwinder loads itself on first use
    }
    programOnly.store(only);
}

int64_t HeapProbe::Count() { return counted.load(std::memory_order_relaxed); }

void HeapProbe::StartRecording() {
    // The unwinder loads itself on first use, which allocates: not while recording.
    void* warm[4];
    backtrace(warm, 4);
    recorded.store(0);
    recording.store(true);
}

void HeapProbe::StopRecording() { recording.store(false); }

int HeapProbe::Recorded() { return std::min(recorded.load(), kMaxRecords); }

void HeapProbe::ForgetSince(int mark) {
    // With 10 stacks kept and a mark of 4, stacks 4 to 9 go and the next one is stored in slot 4.
    // A mark at or past the end changes nothing, and Count is not lowered.
    if (mark >= 0 && mark < recorded.load()) recorded.store(mark);
}

std::string HeapProbe::Report(int sites) {
    // Paused because the maps and strings below allocate too and would add stacks while the
    // existing ones are read. On the watched thread they can still raise Count.
    const bool was = recording.exchange(false);
    constexpr size_t kShown = 8;  // callers shown per site
    // Stacks whose nearest 16 callers match fall into one group, even if they differ further out.
    constexpr int kKeyFrames = 16;
    std::map<std::vector<void*>, int> groups;
    const int n = std::min(recorded.load(), kMaxRecords);
    for (int i = 0; i < n; ++i) {
        const Record& r = records[i];
        int first = 2;  // Note and malloc
        while (first < r.depth && InAllocator(r.frames[first])) ++first;
        std::vector<void*> key(r.frames + first, r.frames + std::min(r.depth, first + kKeyFrames));
        ++groups[key];
    }
    std::vector<std::pair<int, std::vector<void*>>> sorted;
    for (auto& [key, count] : groups) sorted.emplace_back(count, key);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (int(sorted.size()) > sites) sorted.resize(size_t(sites));

    std::vector<void*> addresses;
    for (auto& [count, key] : sorted) addresses.insert(addresses.end(), key.begin(), key.end());
    std::sort(addresses.begin(), addresses.end());
    // unique drops only equal neighbours, hence the sort before it; an address shared by several
    // stacks is looked up once.
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    auto described = Describe(addresses);

    std::string out;
    for (auto& [count, key] : sorted) {
        out += std::to_string(count) + " allocation(s) from:\n";
        // The C++ library's inlined innards say little past the first (which names the type).
        bool libraryShown = false;
        // Counts lines, not frames: an address with inlined callers can use up several of the
        // eight.
        size_t shown = 0;
        for (void* a : key)
            for (const std::string& line : described[a]) {
                const bool library = line.find("/usr/include/") != std::string::npos;
                if (shown == kShown || (library && libraryShown)) continue;
                libraryShown = libraryShown || library;
                out += "    " + line + "\n";
                ++shown;
            }
    }
    if (groups.size() > sorted.size())
        out += "(and " + std::to_string(groups.size() - sorted.size()) + " more call stacks)\n";
    recording.store(was);
    return out;
}

}  // namespace vantage::testing
