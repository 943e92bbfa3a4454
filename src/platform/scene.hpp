#pragma once

#include <string>
#include <vector>

#include "platform/contacts.hpp"
#include "platform/object.hpp"
#include "platform/timers.hpp"

namespace platform {

class Engine;

/// Everything on the screen at one time. Nothing of it outlives the next scene load.
class Scene {
public:
    Scene(Engine& engine, std::string name);

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }

    // The layers, from the back to the front.
    Object& backdrop() const { return *backdrop_; }
    Object& world() const { return *world_; }  ///< its corner is the world's origin
    Object& stage() const { return *stage_; }  ///< the back of the world, for figures that effects play over
    Object& screen() const { return *screen_; }
    Object& overlay() const { return *overlay_; }
    /// The view follows this object's position.
    Object& camera() const { return *camera_; }
    Object& root() { return root_; }

    /// Attaches a script to an empty object of its own. Scripts start and step in the order they were attached.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        return root_.add().attach<T>(std::forward<Arguments>(arguments)...);
    }
    template <class T>
    T& attach(typename T::Wiring wiring) {
        return root_.add().attach<T>(std::move(wiring));
    }

    /// The first script of that type on a shown object, if any.
    template <class T>
    T* find() const {
        for (const auto& [script, object] : scripts_) {
            if (auto* found = object->shown() ? as<T>(script) : nullptr) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> all;
        for (const auto& [script, object] : scripts_) {
            if (auto* found = object->shown() ? as<T>(script) : nullptr) all.push_back(found);
        }
        return all;
    }

    /// Visits every object, hidden ones too, in drawing order.
    void forEachObject(const std::function<void(Object&)>& visit);
    /// Runs the `refresh` of every shown object.
    void refreshDisplays();

    Timers& timers() { return timers_; }
    Contacts& contacts() { return contacts_; }
    /// Frames begun since the scene was loaded.
    std::int64_t frameCount() const { return frameCount_; }

private:
    friend class Engine;
    friend class Object;

    struct Enrolled {
        Script* script;
        Object* object;
    };

    template <class T>
    static T* as(auto* script) {
        // Comparing the type's address is many times cheaper than a cast that fails.
        if constexpr (std::is_final_v<T>) {
            return &typeid(*script) == &typeid(T) ? static_cast<T*>(script) : nullptr;
        } else {
            return dynamic_cast<T*>(script);
        }
    }

    void enrol(Script& script);
    void condemn(Object& object) { condemned_.emplace_back(object); }
    void runStarts();
    void runSteps(void (Script::*step)());
    void runRemovals();

    Engine& engine_;
    std::string name_;
    std::int64_t frameCount_ = 0;
    Timers timers_;
    Contacts contacts_;
    std::vector<Enrolled> scripts_;
    std::vector<Handle<Object>> condemned_;
    Object root_{kScreen};
    Object *backdrop_, *world_, *stage_, *screen_, *overlay_, *camera_;
};

}  // namespace platform
