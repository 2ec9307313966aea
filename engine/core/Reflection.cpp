/*
 * Keeps the process-wide table of component types, looked up by registered name or by C++ type,
 * whose entries are filled in after Insert returns them.
 */
#include "engine/core/Reflection.h"

namespace vantage {

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Insert(const std::string& name, std::type_index type,
                               std::function<Component*(GameObject&)> add) {
    // Registering twice (several tests in one program) starts the field list afresh.
    auto info = std::make_unique<TypeInfo>(TypeInfo{name, type, std::move(add), {}, {}});
    // The TypeInfo lives on the heap, so this reference stays valid once the unique_ptr moves into
    // byName_, which owns it; byType_ only points at it.
    TypeInfo& ref = *info;
    byName_[name] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted.
    for (const auto& [n, _] : byName_) names.push_back(n);
    return names;
}

}  // namespace vantage
