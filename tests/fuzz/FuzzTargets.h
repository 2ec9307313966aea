#pragma once
// The inputs the game reads from outside, each as one function over arbitrary bytes: built into
// libFuzzer programs (scripts/fuzz.sh) and, in the normal build, into the program that replays
// the kept inputs of corpus/. Each returns 0; a fault is a crash, an abort or a sanitizer report.
#include <cstddef>
#include <cstdint>

namespace vantage::fuzz {

/// A scene file, and the same bytes as a template that may name itself.
int Scene(const uint8_t* data, size_t size);
/// An animation clip file and an animator controller file.
int Animation(const uint8_t* data, size_t size);
/// A script file's text.
int Script(const uint8_t* data, size_t size);
/// A remote-configuration server's answer, and the values read from it.
int RemoteAnswer(const uint8_t* data, size_t size);

}  // namespace vantage::fuzz
