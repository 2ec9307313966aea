/*
 * Hands out shared read-only clips from three maps: recipes for built-in sounds, clips held by
 * name, and decoded WAV files keyed by relative path. Resolve asks Find first and turns to
 * LoadAsset only when the text looks like a path. Successes are cached and failures are not, so a
 * file that failed is tried again on the next call.
 */
#include "engine/audio/ClipLibrary.h"

#include <set>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/Assets.h"

namespace vantage {

ClipLibrary& ClipLibrary::Get() {
    static ClipLibrary library;
    return library;
}

ClipLibrary::ClipLibrary() {
    for (const BuiltInClip& b : BuiltInClips()) recipes_[b.name] = &b;
}

ClipPtr ClipLibrary::Find(const std::string& name) const {
    if (auto it = named_.find(name); it != named_.end()) return it->second;
    auto recipe = recipes_.find(name);
    if (recipe == recipes_.end()) return nullptr;
    // The recipe stays in recipes_; the named_ lookup above is what keeps it from being run twice.
    return named_[name] = std::make_shared<const AudioClip>(recipe->second->make());
}

void ClipLibrary::Add(const std::string& name, AudioClip clip) {
    recipes_.erase(name);
    clip.name = name;
    // A ClipRef that has already resolved this name keeps its cached older clip.
    named_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

ClipPtr ClipLibrary::LoadAsset(const std::string& relativePath, std::string& error) {
    if (auto it = assets_.find(relativePath); it != assets_.end()) return it->second;
    if (!Assets::IsSafeRelative(relativePath)) {
        error = "\"" + relativePath + "\" is not a path inside the assets folder";
        return nullptr;
    }
    const auto path = Assets::Path(relativePath);
    // With an error code, is_regular_file returns false on a filesystem error instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": no such sound file";
        return nullptr;
    }
    AudioClip clip;
    if (!LoadWavFile(path, clip, error)) return nullptr;
    clip.name = relativePath;
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    assets_[relativePath] = shared;
    return shared;
}

ClipPtr ClipLibrary::Resolve(const std::string& nameOrPath, std::string& error) {
    if (ClipPtr named = Find(nameOrPath)) return named;
    // "audio/shot.wav" goes to the loader, while a mistyped "rifle_shto" gets the list of names.
    const bool looksLikeFile = nameOrPath.find_first_of("./") != std::string::npos;
    if (looksLikeFile) return LoadAsset(nameOrPath, error);
    error = "no clip named \"" + nameOrPath + "\" (built-in clips:";
    for (const auto& n : Names()) error += " " + n;
    error += "; a sound file is given by its path under assets/, e.g. \"audio/shot.wav\")";
    return nullptr;
}

std::vector<std::string> ClipLibrary::Names() const {
    // A built-in that has been made is in both maps, so the set drops the duplicate.
    std::set<std::string> names;
    for (const auto& [name, clip] : named_) names.insert(name);
    for (const auto& [name, recipe] : recipes_) names.insert(name);
    return {names.begin(), names.end()};
}

}  // namespace vantage
