/*
 * Hands web addresses to the desktop, passes on the request to quit, and reads the installer's
 * name and the screen density. An address must pass SplitHttpUrl before any program is started; it
 * then goes to the replacement launcher if one is set, otherwise to Spawn. The launcher is guarded
 * by a mutex, the density override is not.
 */
#include "engine/services/Platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Config.h"
#include "engine/services/HttpGet.h"

extern char** environ;

namespace vantage {

namespace {

std::mutex& LauncherMutex() {
    static std::mutex m;
    return m;
}
Platform::Launcher& CustomLauncher() {
    static Platform::Launcher launcher;
    return launcher;
}

// `args` must hold at least the program. argv only borrows the strings, so `args` has to outlive
// the call. True means the program was started; its exit status is dropped.
bool Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so the text comes from `rc` and not from
        // errno.
        Log::Warningf("{} could not be started: {}", args[0], std::strerror(rc));
        return false;
    }
    // Reaped on the side so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::optional<float>& DpiOverride() {
    static std::optional<float> dpi;
    return dpi;
}

float Usable(float dpi) { return (std::isfinite(dpi) && dpi > 0.0f) ? dpi : Display::kDefaultDpi; }

}  // namespace

bool Platform::IsOpenableUrl(const std::string& url) {
    std::string base, path, error;
    return SplitHttpUrl(url, base, path, error);
}

bool Platform::OpenURL(const std::string& url) {
    std::string base, path, why;
    if (!SplitHttpUrl(url, base, path, why)) {
        Log::Warningf("refused to open \"{}\": {}", url, why);
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    Launcher custom;
    {
        std::lock_guard lock(LauncherMutex());
        custom = CustomLauncher();
    }
    // The copy is called after the lock is released, so a launcher may itself call SetLauncher
    // without a deadlock.
    return custom ? custom(argv) : Spawn(argv);
}

void Platform::SetLauncher(Launcher launcher) {
    std::lock_guard lock(LauncherMutex());
    CustomLauncher() = std::move(launcher);
}

void Application::Quit() { Runtime::Get().RequestQuit(); }

std::string Application::InstallerName() { return Config::GetString("installer.name", ""); }

float Display::Dpi() {
    // Looked at before SDL, so an override works without a video system.
    if (DpiOverride()) return Usable(*DpiOverride());
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetNumVideoDisplays() < 1) return kDefaultDpi;
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) return kDefaultDpi;
    return Usable(ddpi);
}

void Display::SetDpiOverride(std::optional<float> dpi) { DpiOverride() = dpi; }

}  // namespace vantage
