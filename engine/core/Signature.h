#pragma once
// A 64-bit fingerprint built from everything that decides a result, to tell cheaply whether the
// result would come out the same as last time (a frame identical to the one on screen need not be
// drawn). Two different inputs give the same value with a chance of about 2^-64.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vantage {

class Signature {
public:
    void AddBytes(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; bytes -= 8, p += 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p, bytes);
        Mix(tail ^ (uint64_t(bytes) << 56));
    }
    void Add(uint64_t v) { Mix(v); }
    void Add(int64_t v) { Mix(uint64_t(v)); }
    void Add(int v) { Mix(uint64_t(int64_t(v))); }
    void Add(unsigned v) { Mix(v); }
    void Add(bool v) { Mix(v ? 0x9e3779b97f4a7c15ull : 0x7f4a7c159e3779b9ull); }
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Mix(bits);
    }
    void Add(const void* p) { Mix(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    /// Vectors, matrices and other plain types without padding, by their bytes.
    template <typename T>
        requires(std::is_trivially_copyable_v<T> && !std::is_arithmetic_v<T> && !std::is_pointer_v<T>)
    void Add(const T& v) {
        AddBytes(&v, sizeof v);
    }
    template <typename... T>
    void AddEach(const T&... v) {
        (Add(v), ...);
    }

    uint64_t Value() const {
        uint64_t h = state_ ^ (count_ * 0xff51afd7ed558ccdull);
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 33;
        return h;
    }

private:
    void Mix(uint64_t word) {
        word *= 0x87c37b91114253d5ull;
        word = (word << 31) | (word >> 33);
        word *= 0x4cf5ad432745937full;
        state_ ^= word;
        state_ = ((state_ << 27) | (state_ >> 37)) * 5 + 0x52dce729;
        ++count_;
    }

    uint64_t state_ = 0x6a09e667f3bcc908ull;
    uint64_t count_ = 0;
};

}  // namespace vantage
