/*
 * Writes one input into a temporary assets folder as both a scene and a template, then validates
 * each. The first call builds the folder and later calls reuse it. A ContentError is a normal
 * refusal; other exceptions leave the function.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/Backends.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vantage::fuzz {

namespace fs = std::filesystem;

namespace {

/// An assets folder of links to the game's own assets, with room for a scene and a template of
/// the input's (named "Fuzz", so the input can name itself).
const fs::path& FuzzAssets() {
    // Built once, on the first call. The real root has to be read before SetRoot replaces it.
    static const fs::path root = [] {
        const fs::path real = Assets::Root();
        const fs::path dir = fs::temp_directory_path() / ("vantage-fuzz-assets-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            // These two become real folders holding links to single files. Linking the folders
            // themselves would make Put write into the game's own assets.
            if (name == "scenes" || name == "templates") {
                fs::create_directories(dir / name);
                for (const auto& file : fs::directory_iterator(entry.path()))
                    fs::create_symlink(file.path(), dir / name / file.path().filename());
            } else {
                fs::create_directories(dir);
                fs::create_symlink(entry.path(), dir / name);
            }
        }
        Log::SetEchoToStderr(false);
        app::RegisterAllTypes();
        Assets::SetRoot(dir);
        return dir;
    }();
    // Declared after root, so it is destroyed first, while the path it needs still exists.
    static const struct RemovedAtExit {
        ~RemovedAtExit() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    } removed;
    return root;
}

void Put(const fs::path& file, const uint8_t* data, size_t size) {
    // Removed first, since opening an existing link would write to its target.
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

int Scene(const uint8_t* data, size_t size) {
    const fs::path& root = FuzzAssets();
    Put(root / "scenes" / "Fuzz.json", data, size);
    Put(root / "templates" / "Fuzz.json", data, size);
    // Without this the template of an earlier input could be validated again.
    Templates::ClearCache();
    Log::Clear();
    try {
        SceneLoader::Validate("Fuzz");
    } catch (const ContentError&) {
    }
    try {
        Templates::Validate("Fuzz");
    } catch (const ContentError&) {
    }
    return 0;
}

}  // namespace vantage::fuzz
