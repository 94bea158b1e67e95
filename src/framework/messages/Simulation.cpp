/*
 * Runs queued events in order of due time and returns reusable ones to the pools that New and
 * Schedule draw from.
 */
#include "framework/messages/Simulation.h"

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace Brisk {

HeapQueue<std::shared_ptr<Simulation::Event<>>> Simulation::eventQueue;
std::unordered_map<std::type_index, Simulation::Pool> Simulation::eventPools;

float Simulation::Now() {
    return static_cast<float>(engine::Time::GameTime());
}

std::shared_ptr<Simulation::Call> Simulation::ScheduleCall(float tick) {
    auto call = Schedule<Call>(tick);
    // Reset here and not in Cleanup, so a caller can still read true after the call ran, while a
    // reused one starts as false.
    call->IsTriggered = false;
    return call;
}

void Simulation::Clear() {
    // Pooled events stay available for reuse.
    eventQueue.Clear();
}

int Simulation::Tick() {
    // Read once, so each event in this pass is measured against the same time.
    const float time = Now();
    while (!eventQueue.IsEmpty() && eventQueue.Peek()->tick <= time) {
        std::shared_ptr<Event<>> ev = eventQueue.Pop();
        const float tick = ev->tick;
        ev->ExecuteEvent();
        // A later tick means the event rescheduled itself: it is queued again and stays as is.
        if (ev->tick > tick) continue;
        ev->Cleanup();
        if (ev->ShouldCache) CacheEvent(std::move(ev));
    }
    return static_cast<int>(eventQueue.Count());
}

void Simulation::CacheEvent(std::shared_ptr<Event<>> ev) {
    const Event<>& ref = *ev;
    auto pool = eventPools.find(std::type_index(typeid(ref)));
    if (pool == eventPools.end()) {
        // Pools are created by New, so an event class never made through it has none; the event is
        // logged and not kept.
        engine::Log::Error("No Pool for: " + engine::SimpleTypeName(typeid(ref)));
        return;
    }
    pool->second.push_back(std::move(ev));
}

}  // namespace Brisk
