/*
 * Supplies physics tests with quick ways to build bodies and a record of the contacts they have.
 * Ball and Wall make moving and static objects, Listen attaches a ContactLog to one of them, and
 * Steps drives the frame loop so that callbacks arrive as they do in play. The logs attached by
 * Listen write to one journal, so entries from different objects stand in the order in which they
 * were heard.
 */
#pragma once
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/core/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// Writes every contact it hears as "<own name>.<kind>:<other's name>", e.g. "Ball.CollisionEnter:Ground".
class ContactLog : public cp::Component {
public:
    // Listen sets this. While it is null, no text is written, but collision contacts are still
    // collected.
    std::vector<std::string>* journal = nullptr;
    std::vector<cp::Contact> contacts;  // collision enters and exits, in order

    void OnTriggerEnter(const cp::Contact& c) override { Note("TriggerEnter", c); }
    void OnTriggerStay(const cp::Contact& c) override { Note("TriggerStay", c); }
    void OnTriggerExit(const cp::Contact& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(const cp::Contact& c) override {
        Note("CollisionEnter", c);
        contacts.push_back(c);
    }
    void OnCollisionStay(const cp::Contact& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const cp::Contact& c) override {
        Note("CollisionExit", c);
        contacts.push_back(c);
    }

private:
    // The other object's name is read during the callback, so that object must still be readable
    // even when the exit comes from its own destruction.
    void Note(const std::string& kind, const cp::Contact& c) {
        if (journal) journal->push_back(object().name + "." + kind + ":" + c.other->name);
    }
};

// Journal entries without the stays, which come every step.
inline std::vector<std::string> WithoutStays(const std::vector<std::string>& j) {
    // Keeps the order of what remains. The search covers the whole entry, so object names must not
    // contain "Stay" themselves.
    std::vector<std::string> out;
    for (auto& s : j)
        if (s.find("Stay") == std::string::npos) out.push_back(s);
    return out;
}

// Physics through the real frame loop, one 0.02 s step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    cp::PhysicsWorld& physics() { return scene().physics(); }
    // Fifty steps make one second, which is how the tests turn times into step counts.
    void Steps(int n) { Frames(n, 0.02f); }

    cp::Object* Ball(const std::string& name, cp::Vec2 at, float radius = 0.5f,
                     cp::BodyType type = cp::BodyType::DYNAMIC) {
        cp::Object* o = scene().CreateObject(name);
        // Placed before the body and shape are added, so both start out at the given point.
        o->SetPosition(at);
        o->AddComponent<cp::Rigidbody>(type);
        o->AddComponent<cp::CircleCollider>(radius);
        return o;
    }
    // A static box: no Rigidbody, so its collider makes its own static body.
    cp::Object* Wall(const std::string& name, cp::Vec2 at, cp::Vec2 size) {
        cp::Object* o = scene().CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<cp::BoxCollider>(size);
        return o;
    }
    ContactLog* Listen(cp::Object* o) {
        auto* log = o->AddComponent<ContactLog>();
        log->journal = &journal;
        return log;
    }
    // Body and Shape dereference the result directly, so the object must have the component. A
    // wall has a Shape but no Body.
    static cp::Rigidbody& Body(cp::Object* o) { return *o->GetComponent<cp::Rigidbody>(); }
    static cp::Collider& Shape(cp::Object* o) { return *o->GetComponent<cp::Collider>(); }
};
