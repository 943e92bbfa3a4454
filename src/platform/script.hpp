#pragma once

#include <string_view>

#include "platform/object.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"

namespace platform {

/// A behaviour attached to an object. The engine calls it; it never runs a loop of its own.
class Script : public Tracked {
public:
    /// Once, the first time its object is shown.
    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before its first frame step.
    virtual void onStart() {}
    virtual void onFrame() {}
    /// After all frame steps: the turn of animators and moving bodies.
    virtual void onAnimate() {}
    /// Its object's trigger volume has begun to overlap that of `other`.
    virtual void onContact(Object& /*other*/) {}

    Object& object() const { return *object_; }
    Scene& scene() const { return object_->scene(); }
    Engine& engine() const { return scene().engine(); }
    bool started() const { return started_; }

protected:
    /// Seconds of this frame, after the time scale.
    float deltaTime() const;
    Random& random() const;
    /// Random numbers for what only shows.
    Random& scatter() const;
    /// Takes effect at the end of the frame.
    void loadScene(std::string_view name) const;
    /// Writes a line to the console.
    void log(std::string_view line) const;

    template <class T>
    T* find() const {
        return scene().find<T>();
    }
    Object& instantiate(const Template& original, Vec3 at = {}) const { return original(scene(), at); }

    /// Runs a member function after a delay. Delayed calls go on while the object is hidden and end with it.
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        schedule(static_cast<Timers::Method>(method), delay, 0);
    }
    template <class T>
    void invokeRepeating(void (T::*method)(), float delay, float every) {
        schedule(static_cast<Timers::Method>(method), delay, every);
    }
    /// Cancels every pending run of the function.
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        scene().timers().cancel(*this, static_cast<Timers::Method>(method));
    }
    /// Pauses a routine: `rest` is what it goes on with.
    void after(float seconds, std::function<void()> rest);

private:
    friend class Object;
    friend class Scene;
    void enable();
    void schedule(Timers::Method method, float delay, float every);

    Object* object_ = nullptr;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace platform
