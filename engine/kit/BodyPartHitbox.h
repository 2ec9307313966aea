#pragma once
// The damage receiver on one bone collider of a character. A shot that hits the collider hands
// this hit box to the game's hit dispatch, which reaches the character through the owner
// references below. The owners are game components the engine does not know, so each reference
// holds the owner's object; `Owner<T>()` finds the component on it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vantage {

class Rigidbody;

class BodyPartHitbox : public Component {
public:
    /// The kit's own scale of a hit's damage on this part (the game's dispatch does not use it).
    float damageMultiplier = 1;
    /// The kit's own push on this part, as a multiple of the weapon controller's impact force,
    /// for hits the game leaves to the kit.
    float force = 1;

    /// Set on a character's head collider. The game may clear it (a head counts once).
    bool isHead = false;
    /// Owner on enemy characters.
    ObjectHandle enemy;
    /// Owner on civilians and hostages.
    ObjectHandle civil;
    /// Owner on zombies (filled in when the hit box is enabled, see KitHooks::hitboxEnabled).
    ObjectHandle zombie;
    /// Owner on the Santa character.
    ObjectHandle santa;

    /// The owner component of type T on a reference's object, or nullptr.
    template <typename T>
    static T* Owner(const ObjectHandle& reference) {
        GameObject* o = reference.Get();
        return o ? o->GetComponent<T>() : nullptr;
    }

    /// The rigid body of this part, cached when it was last enabled (nullptr when it has none).
    Rigidbody* CachedRigidbody() const;

    void OnEnable() override;

private:
    Ref<Rigidbody> cachedBody_;  // sees "gone" once the body is destroyed
};

}  // namespace vantage
