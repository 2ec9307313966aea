// Raising a hub event whose list holds 100 subscribers, each doing a trivial amount of work.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/shared/EventHandler.h"

namespace {

// Each benchmark subscribes local listeners to an event shared through EventHandler, times
// repeated raises, then clears the hub before returning, because the subscriptions were made with
// pointers to locals that die with the function.
struct Listener {
    int calls = 0;
    float taken = 0;
    void OnFired() { ++calls; }
    void PlayerGetHit(float damage) { taken += damage; }
};

void BM_RaiseWith100Subscribers(benchmark::State& state) {
    // Sized once and never grown, so the element addresses handed to Subscribe stay valid for the
    // whole run.
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& l : listeners) EventHandler::playerFired.Subscribe(&l, &Listener::OnFired);
    for (auto _ : state) EventHandler::SendPlayerFireEvent();
    // Exposes the listeners' storage to the optimiser as used, so their tallies cannot be dropped
    // as dead work.
    benchmark::DoNotOptimize(listeners.data());
    // One item is one handler call: 1,000 raises to 100 listeners count as 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EventHandler::ClearAllForTests();
}
BENCHMARK(BM_RaiseWith100Subscribers)->Arg(100);

void BM_RaiseWithArgumentWith100Subscribers(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& l : listeners) EventHandler::playerHit.Subscribe(&l, &Listener::PlayerGetHit);
    for (auto _ : state) EventHandler::playerHit.Raise(5.0f);
    benchmark::DoNotOptimize(listeners.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EventHandler::ClearAllForTests();
}
BENCHMARK(BM_RaiseWithArgumentWith100Subscribers)->Arg(100);

// The cost a subscribe pays when it happens inside a raise (the list is copied once).
void BM_SubscribeDuringRaise(benchmark::State& state) {
    std::vector<Listener> listeners(100);
    for (Listener& l : listeners) EventHandler::enemyDeath.Subscribe(&l, &Listener::OnFired);
    struct Joiner {
        Listener* late;
        void OnDeath() {
            EventHandler::enemyDeath.Subscribe(late, &Listener::OnFired);
            EventHandler::enemyDeath.Unsubscribe(late, &Listener::OnFired);
        }
    } joiner{&listeners[0]};
    // Subscribed after the 100 listeners, this handler changes the list of the very event being
    // raised.
    EventHandler::enemyDeath.Subscribe(&joiner, &Joiner::OnDeath);
    for (auto _ : state) EventHandler::SendEnemyDeathEvent();
    EventHandler::ClearAllForTests();
}
BENCHMARK(BM_SubscribeDuringRaise);

}  // namespace

BENCHMARK_MAIN();
