#pragma once
// The contracts that only content can keep, checked by `vantage --check-content`. Each module
// registers its checks; a check reports every violation it finds.
#include <functional>
#include <string>
#include <vector>

namespace vantage {

class ContentChecks {
public:
    using Report = std::function<void(const std::string& violation)>;
    using Check = std::function<void(const Report& report)>;

    static void Register(const std::string& name, Check check);
    /// Runs every check; returns the violations, each prefixed with its check's name.
    static std::vector<std::string> RunAll();
};

}  // namespace vantage
