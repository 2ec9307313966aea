// Which smoothing of edges a quality level gets on the GL at hand.
#include <gtest/gtest.h>

#include "engine/render/AntiAliasing.h"
#include "tests/common/CaseName.h"

namespace vantage::test {
namespace {

struct RendererCase {
    const char* name;
    const char* glRenderer;
    bool software;
};

// GoogleTest finds this by the type's namespace and prints the short name in place of the raw
// bytes of the struct.
void PrintTo(const RendererCase& c, std::ostream* os) { *os << c.name; }

class RendererKind : public ::testing::TestWithParam<RendererCase> {};

TEST_P(RendererKind, IsToldFromItsName) {
    EXPECT_EQ(IsSoftwareRenderer(GetParam().glRenderer), GetParam().software) << GetParam().glRenderer;
}

// The word LLVM alone decides nothing: the AMD card's name contains it as well. A software
// renderer must also be recognised when another layer wraps its name, as zink does with llvmpipe.
// An empty name counts as hardware.
INSTANTIATE_TEST_SUITE_P(
    Table, RendererKind,
    ::testing::Values(RendererCase{"llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      RendererCase{"softpipe", "softpipe", true},
                      RendererCase{"zink_on_lavapipe", "zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
                      RendererCase{"old_swrast", "Software Rasterizer", true},
                      RendererCase{"openswr", "SWR (LLVM 6.0, 256 bits)", true},
                      RendererCase{"intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      RendererCase{"amd", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                      RendererCase{"nvidia", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                      RendererCase{"virgl", "virgl (NVIDIA GeForce RTX 3070)", false},
                      RendererCase{"empty", "", false}),
    CaseName());

TEST(AntiAliasingChoice, MultisamplesOnHardwareAndSmoothsAfterwardsOnSoftware) {
    // The same request for 4 samples leads to different methods, depending only on whether the
    // renderer is software.
    EXPECT_EQ(ChooseAntiAliasing(4, false), AntiAliasing::Multisample);
    EXPECT_EQ(ChooseAntiAliasing(4, true), AntiAliasing::PostProcess);
    // With 0 or 1 samples the kind of renderer makes no difference, so both kinds are tried.
    for (bool software : {false, true}) {
        EXPECT_EQ(ChooseAntiAliasing(1, software), AntiAliasing::None) << "a level without smoothing gets none";
        EXPECT_EQ(ChooseAntiAliasing(0, software), AntiAliasing::None);
    }
}

}  // namespace
}  // namespace vantage::test
