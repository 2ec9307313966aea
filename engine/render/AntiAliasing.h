#pragma once
// How a quality level's smoothing of edges is drawn on the GL at hand. Multisampling is cheap on
// graphics hardware, but a software renderer (Mesa's llvmpipe or softpipe) shades and stores
// every sample in full: there 4x MSAA costs more than the rest of the frame, so a post-process
// pass over the finished picture smooths the edges instead.
#include <string_view>

namespace vantage {

enum class AntiAliasing { None, Multisample, PostProcess };

/// True for a GL_RENDERER string naming a renderer that runs on the CPU.
bool IsSoftwareRenderer(std::string_view glRenderer);

/// What to draw for a level asking for `msaaSamples` (1 or less: no smoothing).
AntiAliasing ChooseAntiAliasing(int msaaSamples, bool softwareRenderer);

const char* AntiAliasingName(AntiAliasing a);

}  // namespace vantage
