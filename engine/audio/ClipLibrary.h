#pragma once
// Every clip the game can play, by name: the built-in synthesised clips, each made the first time
// it is asked for (a scene's clips when the scene loads), and WAV files under assets/, decoded
// once and kept. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

namespace vantage {

class ClipLibrary {
public:
    static ClipLibrary& Get();

    /// A clip added or built in under this name (synthesised now if it was not yet), or nullptr.
    ClipPtr Find(const std::string& name) const;
    /// Adds or replaces a named clip.
    void Add(const std::string& name, AudioClip clip);
    /// A WAV file by its path under assets/ ("audio/shot.wav"). nullptr, and `error` naming the
    /// file, when it is missing, outside assets/ or not a usable WAV.
    ClipPtr LoadAsset(const std::string& relativePath, std::string& error);
    /// A clip name first, else an asset path; nullptr and `error` when neither works.
    ClipPtr Resolve(const std::string& nameOrPath, std::string& error);
    std::vector<std::string> Names() const;

private:
    ClipLibrary();
    std::map<std::string, const BuiltInClip*> recipes_;  // built-in clips not made yet
    mutable std::map<std::string, ClipPtr> named_;
    std::map<std::string, ClipPtr> assets_;
};

}  // namespace vantage
