#include "engine/anim/AnimationEvents.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Invocables.h"
#include "engine/core/ScratchStack.h"

namespace vantage {

int CallOperationByName(GameObject& object, const std::string& method, const nlohmann::json* arg,
                        std::string& whyNot) {
    const Invocables& ops = Invocables::Get();
    // The list may change while an operation runs (it can add or destroy components): a copy,
    // in lists kept per depth of nesting (an operation may fire another event).
    static thread_local ScratchStack<std::vector<Ref<Component>>> copies;
    const auto targets = copies.Take();
    for (const auto& c : object.Components()) targets->emplace_back(c.get());
    int called = 0;
    for (const Ref<Component>& ref : *targets) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying()) continue;
        const std::string& type = c->TypeName();
        const InvocableMethod* m = type.empty() ? nullptr : ops.Find(type, method);
        if (!m) continue;
        InvokeArg value;
        if (arg && !arg->is_null()) {
            if (std::string err = Invocables::ArgFromJson(*arg, m->arg, value); !err.empty()) {
                whyNot = type + "." + method + ": " + err;
                continue;
            }
        }
        if (ops.Call(*c, type, method, value, whyNot)) ++called;
    }
    return called;
}

}  // namespace vantage
