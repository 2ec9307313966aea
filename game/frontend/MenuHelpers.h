/*
 * Gives the menu code one-line ways to show objects, change labels, fills and buttons, and read or
 * write settings. The widget helpers resolve their handle on each call, so no raw pointer is kept
 * that could outlive its object. The settings helpers ask for the current store each time in the
 * same way, and without one a write is dropped silently.
 */
#pragma once
// Small null-safe steps the menu's operations share: a reference the scene left empty, or an
// object already gone, is skipped rather than dereferenced; the settings store is read with the
// absent defaults when there is none.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace menu {

inline void Show(const vantage::ObjectHandle& object, bool visible) {
    if (vantage::GameObject* o = object.Get()) o->SetActive(visible);
}
// Asks for the state in the hierarchy, so an object that is switched on under a hidden parent
// counts as not shown, as does an empty handle.
inline bool IsShown(const vantage::ObjectHandle& object) {
    const vantage::GameObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}
inline void SetText(const vantage::Ref<vantage::Text>& label, std::string text) {
    if (vantage::Text* t = label.Get()) t->text = std::move(text);
}
inline void SetFill(const vantage::Ref<vantage::UiImage>& image, float fill) {
    if (vantage::UiImage* i = image.Get()) i->fillAmount = fill;
}
inline void SetInteractable(const vantage::Ref<vantage::Button>& button, bool on) {
    if (vantage::Button* b = button.Get()) b->interactable = on;
}

// Without a store the caller gets defaultValue, so a number counted from 1, such as a chapter or
// weapon, can come back as 0.
inline int GetInt(const std::string& key, int defaultValue = 0) {
    const vantage::Store* s = vantage::Store::Current();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}
inline float GetFloat(const std::string& key) {
    const vantage::Store* s = vantage::Store::Current();
    return s ? s->GetFloat(key) : 0.0f;
}
inline std::string GetString(const std::string& key) {
    const vantage::Store* s = vantage::Store::Current();
    return s ? s->GetString(key) : std::string();
}
// Tells an absent entry from a stored empty or zero value, which the getters alone can't.
inline bool HasKey(const std::string& key) {
    const vantage::Store* s = vantage::Store::Current();
    return s && s->HasKey(key);
}
inline void SetInt(const std::string& key, int value) {
    if (vantage::Store* s = vantage::Store::Current()) s->SetInt(key, value);
}
inline void SetFloat(const std::string& key, float value) {
    if (vantage::Store* s = vantage::Store::Current()) s->SetFloat(key, value);
}
inline void SetString(const std::string& key, const std::string& value) {
    if (vantage::Store* s = vantage::Store::Current()) s->SetString(key, value);
}

}  // namespace menu
