#pragma once
// The contracts that only content can keep, checked by `vantage --check-content`. Each module
// registers its checks; a check reports every violation it finds.
#include <functional>
#include <string>
#include <vector>

namespace vantage {

class World;

class ContentChecks {
public:
    using Report = std::function<void(const std::string& violation)>;
    using Check = std::function<void(const Report& report)>;

    static void Register(const std::string& name, Check check);
    /// Runs every check; returns the violations, each prefixed with its check's name.
    static std::vector<std::string> RunAll();
    /// Loads `scene` into a scratch runtime and hands its world to `check`; a scene that does not
    /// exist is reported instead. A file the loader refuses is reported by the caller.
    static void CheckScene(const std::string& scene, const Report& report, const std::function<void(World&)>& check);
};

}  // namespace vantage
