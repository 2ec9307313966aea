// libFuzzer's entry point for one target, chosen by VANTAGE_FUZZ_TARGET (a function of
// FuzzTargets.h).
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vantage::fuzz::VANTAGE_FUZZ_TARGET(data, size);
}
