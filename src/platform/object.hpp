#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/handle.hpp"
#include "platform/operation.hpp"

namespace platform {

class Object;
class Scene;
class Script;

/// How an object looks at one moment, on top of where it stands. No rule and no touch depends on it.
struct Pose {
    Vec2 offset;  ///< pixels
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    float flash = 0;  ///< 0 to 1, toward white
};

/// Works out a pose when the object is drawn; `age` is the seconds since the object was shown.
using Motion = std::function<void(Pose& pose, float age)>;

/// Makes a new object at a place in the world.
using Template = std::function<Object&(Scene& scene, Vec3 at)>;

/// What an object does when it is touched.
struct Control {
    Operation tap;      ///< on release, unless the finger has slid off
    Operation press;    ///< as the finger lands
    Operation release;  ///< as it lifts, wherever that is
    bool held = false;
};

/// A node of a scene: it has a place, children and scripts, and can be hidden or removed.
class Object : public Tracked {
public:
    explicit Object(Rect box = {});
    ~Object() override;

    Rect box;            ///< pixels from the parent's top left corner
    Vec3 position;       ///< world units, on top of the box
    float rotation = 0;  ///< degrees anticlockwise
    Vec2 scale{1, 1};
    Vec2 pivot{0.5, 0.5};  ///< the point of the box that turning and scaling leave in place
    float alpha = 1;       ///< fades the object with all its children
    bool blocks = false;   ///< keeps touches from what lies beneath
    bool clips = false;    ///< children show and are touched only inside the box
    std::string_view tag;  ///< what the other side of a contact is told
    Motion motion;
    /// Brings a pure display up to date just before it is drawn or touched. It must not change the game.
    std::function<void()> refresh;

    /// Adds a child, drawn over the earlier ones.
    template <class T = Object, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// Attaches a script; it wakes at once if the object is shown.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// The same with the script's wiring written in place.
    template <class T>
    T& attach(typename T::Wiring wiring) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::move(wiring))));
    }
    /// This object or the first below it that is a T.
    template <class T>
    T* element() {
        if (auto* self = dynamic_cast<T*>(this)) return self;
        for (const auto& child : children_) {
            if (auto* found = child->template element<T>()) return found;
        }
        return nullptr;
    }

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool active() const { return active_; }
    /// Active, and so are all its ancestors.
    bool shown() const { return shown_; }
    /// Seconds since it was last shown, whatever the time scale.
    float age() const;

    /// Removes it at the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    bool doomed() const { return doomed_; }

    /// Gives it a volume for contacts, in world units around its position.
    void setTrigger(Rect volume);

    void onTap(Operation operation) { control().tap = std::move(operation); }
    void onPress(Operation press, Operation release = {});
    Control& control();
    bool isControl() const { return control_ != nullptr; }

    Scene& scene() const { return *scene_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }
    /// Its own area, as its children see it.
    Rect area() const { return {0, 0, box.w, box.h}; }
    Vec3 worldPosition() const;
    Affine toParent(const Pose& pose = {}) const;
    Rect screenBox() const;

private:
    friend class Scene;
    Object& adopt(std::unique_ptr<Object> child);
    Script& adopt(std::unique_ptr<Script> script);
    void updateShown();

    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Script>> scripts_;
    std::unique_ptr<Control> control_;
    std::int64_t shownAtFrame_ = 0;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
};

/// Objects that a script switches as a family.
using Objects = std::vector<std::reference_wrapper<Object>>;

void setActive(const Objects& objects, bool active);
/// Shows the object at `index` and hides the others; an index outside the family hides them all.
void showOnly(const Objects& objects, std::int64_t index);

}  // namespace platform
