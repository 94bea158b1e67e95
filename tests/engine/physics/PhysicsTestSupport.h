/*
 * Gives physics tests a world they can step by hand and a text log of the contacts that result.
 * Sphere and Box build on Make, which places an object, adds a Rigidbody where the kind needs one
 * and attaches a ContactRecorder. Step raises the counter and then advances the world, while the
 * recorders append to the fixture's shared log. Tests compare whole log lines, so the text format
 * and the order of entries matter.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace engine::testing_physics {

/// Writes every contact event its object receives as "<step> <self> <event> <other>".
class ContactRecorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    // A pointer, not a copy, so that each entry carries the step running when the event arrives.
    const int* step = nullptr;

    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", *c.collider); }

private:
    void Add(const char* what, const Collider& other) {
        log->push_back(std::to_string(*step) + " " + gameObject().name + " " + what + " " +
                       other.gameObject().name);
    }
};

enum class BodyKind { Static, Kinematic, Dynamic, Floating };  // Floating: dynamic, gravity off

/// A fresh engine (and so a fresh physics world) per test, with stepping and builders.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
    }
    // The engine goes first, while log and step still exist: they are declared after it, so the
    // destructor alone would end them before it and leave the recorders' pointers dangling.
    void TearDown() override { engine.reset(); }

public:
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Raised before the world moves, so events of the first step are logged as step 1.
            ++step;
            PhysicsWorld::Instance().Step(Time::kFixedDeltaTime);
        }
    }

    GameObject* Make(const std::string& name, const Vec3& position, BodyKind kind,
                     Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Set after parenting and in world space, so a child lands at this position however its
        // parent is placed or turned.
        go->transform().SetPosition(position);
        // A Static object gets no Rigidbody, so looking one up on it finds nothing to use.
        if (kind != BodyKind::Static) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->isKinematic = kind == BodyKind::Kinematic;
            rb->useGravity = kind == BodyKind::Dynamic;
        }
        auto* rec = go->AddComponent<ContactRecorder>();
        rec->log = &log;
        rec->step = &step;
        return go;
    }
    SphereCollider* Sphere(const std::string& name, const Vec3& position, float radius, BodyKind kind,
                           bool trigger, Transform* parent = nullptr) {
        auto* c = Make(name, position, kind, parent)->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size, BodyKind kind,
                     bool trigger) {
        auto* c = Make(name, position, kind)->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
    int step = 0;
};

}  // namespace engine::testing_physics
