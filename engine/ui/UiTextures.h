#pragma once
// Pictures for images: PNG (or any format stb_image reads) files under assets/, uploaded to GL
// textures on first use. A file that cannot be read gives one error line; the image is then
// drawn in its plain colour.
#include <map>
#include <set>
#include <string>

namespace vantage {

class UiTextures {
public:
    /// The GL texture name for `assetPath`, or 0 when it cannot be loaded. Needs a GL context.
    unsigned Get(const std::string& assetPath);
    /// Deletes every texture (a GL context must be current).
    void Release();

private:
    std::map<std::string, unsigned> textures_;
    std::set<std::string> failed_;
};

}  // namespace vantage
