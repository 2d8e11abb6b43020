// A runtime with a physics world and a ground box whose top is at y = 0, plus helpers to build
// bodies and to record the reports components receive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::test {

// Records every collision and trigger hook of its object as "kind:other".
struct ReportLog : Component {
    std::vector<std::string> events;
    // Whole reports, kept for tests that look at contacts and velocities; Take leaves this list
    // alone.
    std::vector<Collision2D> enters;
    // Stays are only counted, not added to the events, so comparing a whole event list is not
    // upset by how many steps passed. Take does not reset the count.
    int stays = 0;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // In a report, collider is the other side, so the name logged is that of the object
        // touched.
        events.push_back("enter:" + c.collider->name());
        enters.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit:" + c.collider->name()); }
    void OnTriggerEnter2D(Collider2D* other) override { events.push_back("tenter:" + other->name()); }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back("texit:" + other->name()); }
    // Returns the events since the last call and clears them, so successive calls split the record
    // into stretches of time.
    std::vector<std::string> Take() {
        auto out = events;
        events.clear();
        return out;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Must stay ahead of world, which is initialised from it: members are built in the order they
    // are declared.
    Runtime rt{1};
    PhysicsWorld& world = PhysicsWorld::Of(rt);
    GameObject* ground = nullptr;

    void SetUp() override {
        ground = GameObject::Create("ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        // Centred at -0.5 and 1 high, the box ends at y = 0; it reaches from x = -20 to 20. It has
        // no Rigidbody2D.
        ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    }

    void Step(int steps = 1) {
        // Passes exactly one fixed step of time per tick, so tests can count in physics steps.
        for (int i = 0; i < steps; ++i) rt.Tick(Runtime::kFixedDeltaTime);
    }

    // Creates a body that is dynamic unless told otherwise, with the circle centred on the given
    // point; a ball placed at its own radius therefore just touches the ground.
    GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f,
                     RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }

    GameObject* Box(const std::string& name, Vector2 at, Vector2 size, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }

    // Null if the object has no Rigidbody2D, as with the ground.
    static Rigidbody2D* Body(GameObject* go) { return go->GetComponent<Rigidbody2D>(); }
};

} // namespace vf::test
