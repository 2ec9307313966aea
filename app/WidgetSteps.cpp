#include "app/Game.h"
#include "app/ScriptSteps.h"
#include "engine/core/Core.h"

#ifdef VANTAGE_HAS_UI
#include "engine/ui/Invocables.h"
#endif

namespace vantage::app {

using Outcome = ScriptRunner::Outcome;

void AddWidgetSteps(ScriptRunner& r) {
#ifdef VANTAGE_HAS_UI
    r.AddCommand("call", {2, 3, "call PATH Type.Method [ARG]", [](Game&, const ScriptStep& s) -> Outcome {
        GameObject* o = Runtime::Get().GetWorld().FindByPath(s.args[0]);
        if (!o) return {Outcome::CheckFailed, "no object at \"" + s.args[0] + "\""};
        const size_t dot = s.args[1].find('.');
        if (dot == std::string::npos) return {Outcome::BadStep, "expected Type.Method"};
        const std::string type = s.args[1].substr(0, dot), method = s.args[1].substr(dot + 1);
        const Invocables& inv = Invocables::Get();
        const InvocableMethod* m = inv.Find(type, method);
        if (!m) return {Outcome::BadStep, "no operation " + s.args[1]};
        Component* target = inv.FindComponent(*o, type);
        if (!target) return {Outcome::CheckFailed, "\"" + s.args[0] + "\" has no " + type};
        InvokeArg arg;
        if (s.args.size() == 3) {
            if (std::string err = Invocables::ArgFromText(s.args[2], m->arg, arg); !err.empty())
                return {Outcome::BadStep, err};
        }
        std::string why;
        if (!inv.Call(*target, type, method, arg, why)) return {Outcome::BadStep, why};
        return {};
    }});
#else
    (void)r;
#endif
}

}  // namespace vantage::app
