#pragma once
// The store check that gates the main network's ad units. It answers true for every caller and
// every installation; only the remote configuration's fetch interval tells store copies apart.
class ExtensionMethods {
public:
    template <typename T>
    static bool IsPlaystoreVersion(const T&) {
        return true;
    }
};
