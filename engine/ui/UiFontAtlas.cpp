#include "engine/ui/UiFontAtlas.h"

#include <imgui.h>

#include <future>
#include <mutex>

namespace vantage {
namespace {

std::mutex pendingLock;
std::future<std::unique_ptr<UiFontAtlas>> pending;

}  // namespace

UiFontAtlas::UiFontAtlas() : atlas_(std::make_unique<ImFontAtlas>()) { Rebake(); }

UiFontAtlas::~UiFontAtlas() = default;

void UiFontAtlas::Rebake() {
    // Only the rows in use: the sizes fill a little over half of a 2048-square atlas.
    atlas_->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    fonts_.Load(*atlas_);
}

void UiFontAtlas::BakeInBackground() {
    std::lock_guard lock(pendingLock);
    if (pending.valid()) return;
    // No ImGui context is current on the worker: the atlas needs none.
    pending = std::async(std::launch::async, [] { return std::make_unique<UiFontAtlas>(); });
}

std::unique_ptr<UiFontAtlas> UiFontAtlas::Take() {
    std::future<std::unique_ptr<UiFontAtlas>> baking;
    {
        std::lock_guard lock(pendingLock);
        baking = std::move(pending);
    }
    return baking.valid() ? baking.get() : std::make_unique<UiFontAtlas>();
}

}  // namespace vantage
