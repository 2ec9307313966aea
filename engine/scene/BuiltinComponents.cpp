/*
 * Turns objects steadily or destroys them after a set time, and registers both behaviours and
 * their public fields by name.
 */
#include "engine/scene/BuiltinComponents.h"
#include "engine/core/FieldCodec.h"

namespace vantage {

void Spinner::Update() {
    const float dt = useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Scaling by the frame's time keeps the speed independent of frame rate: 90 degrees a second
    // over 0.02 s turns 1.8.
    transform().Rotate(degreesPerSecond * dt, Space::Self);
}

void Lifetime::Update() {
    age_ += Time::DeltaTime();
    if (age_ >= seconds) Runtime::Get().GetWorld().Destroy(&gameObject());
}

void RegisterSceneTypes() {
    TypeRegistry::Get()
        .Add<Spinner>("Spinner")
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Field("useRealTime", &Spinner::useRealTime);
    TypeRegistry::Get().Add<Lifetime>("Lifetime").Field("seconds", &Lifetime::seconds);
}

}  // namespace vantage
