#pragma once
// Tells the player about the settings store where they can see it, over every other canvas:
// once, that a damaged store was set aside and where it was kept (until clicked, or for a
// minute: long enough to outlast the splash into the profile dialog); and for as long as it
// lasts, that progress cannot be saved, with the reason. Lives for the whole run.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vantage {
class Store;
class Text;
}  // namespace vantage

namespace vantage::app {

class StoreNotice : public Component {
public:
    static constexpr int kSortOrder = 31000;  // above the ads' overlay
    /// Real seconds the notice about a damaged store stays up unless clicked away.
    static constexpr double kDamagedSeconds = 60.0;
    /// Failed commits in a row before the player is told (a moment's lock is not worth it).
    static constexpr int kFailuresBeforeNotice = 30;

    /// The object "StoreNotice" with its two notices, for `store`.
    static StoreNotice* Create(Store& store);

    void Awake() override;
    void LateUpdate() override;

    /// The texts on screen now; empty when hidden (scripts, tests).
    std::string DamagedText() const;
    std::string UnsavedText() const;

private:
    Store* store_ = nullptr;
    ObjectHandle damaged_, unsaved_;
    Ref<Text> damagedText_, unsavedText_;
    double damagedUntil_ = -1;
};

}  // namespace vantage::app
