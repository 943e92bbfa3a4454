/*
 * Sets up the layers of a scene and runs its scripts through starts, steps and removals. Scripts
 * sit in one flat list in the order of attachment, beside the tree that owns them. That list holds
 * bare pointers, so runRemovals() must drop entries before their objects are freed.
 */
#include "platform/scene.hpp"

#include <utility>

#include "platform/script.hpp"

namespace platform {
namespace {

// The fight takes place around x = 0.6, which this puts in the middle of the screen.
constexpr Rect kWorldOrigin{kScreen.w / 2 - 0.6F * kPixelsPerUnit, 620};

void visitTree(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) visitTree(*child, visit);
}

void refreshTree(Object& object) {
    if (!object.shown()) return;
    // The parent refreshes before its children, so children it adds, shows or hides are treated
    // correctly in the same pass.
    if (object.refresh) object.refresh();
    for (const auto& child : object.children()) refreshTree(*child);
}

// The walk begins with the object itself, so a doomed object counts too.
bool goesWithAncestor(const Object* object) {
    while (object && !object->doomed()) object = object->parent();
    return object != nullptr;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    // Must come before the first add(), which hands this pointer to the child and reads the frame
    // count through it. The order of the adds is the drawing order.
    root_.scene_ = this;
    backdrop_ = &root_.add(kScreen);
    world_ = &root_.add(kWorldOrigin);
    stage_ = &world_->add();
    screen_ = &root_.add(kScreen);
    overlay_ = &root_.add(kScreen);
    camera_ = &root_.add();
    world_->motion = [this](Pose& pose, float) {
        // The world slides against the camera: a camera one unit to the right moves the picture
        // kPixelsPerUnit to the left. Being a pose, this leaves positions untouched.
        pose.offset = {-camera_->position.x * kPixelsPerUnit, camera_->position.y * kPixelsPerUnit};
    };
}

void Scene::forEachObject(const std::function<void(Object&)>& visit) {
    visitTree(root_, visit);
}

void Scene::refreshDisplays() {
    refreshTree(root_);
}

void Scene::enrol(Script& script) {
    scripts_.push_back({&script, &script.object()});
}

void Scene::runStarts() {
    // Passes repeat until one starts nothing, because a start may show an object whose script
    // stands earlier in the list.
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < scripts_.size(); ++i) {  // a start may add scripts
            // Copied, not referenced: a script attached by onStart() may make the vector
            // reallocate.
            const auto [script, object] = scripts_[i];
            if (script->started_ || !object->shown()) continue;
            script->started_ = again = true;
            script->onStart();
        }
    }
}

void Scene::runSteps(void (Script::*step)()) {
    // The count is fixed, so scripts attached during a step wait for the next one. Visibility is
    // read at each turn, so a script hidden by an earlier one is skipped.
    for (std::size_t i = 0, count = scripts_.size(); i < count; ++i) {
        const auto [script, object] = scripts_[i];
        if (script->started_ && object->shown()) (script->*step)();
    }
}

void Scene::runRemovals() {
    if (condemned_.empty()) return;
    // Hiding runs onDisable() while everything condemned still exists.
    for (std::size_t i = 0; i < condemned_.size(); ++i) condemned_[i]->hide();  // hiding may condemn more
    // This reads the objects and so has to precede their destruction. The walk up also finds
    // scripts on children of a doomed object.
    std::erase_if(scripts_,
                  [](const Enrolled& entry) { return !entry.object->shown() && goesWithAncestor(entry.object); });
    for (const Handle<Object>& handle : condemned_) {
        // The object may have gone already, together with a condemned ancestor.
        if (!handle) continue;
        // The address is taken beforehand because the handle may empty while the erasure is under
        // way.
        std::erase_if(handle->parent_->children_,
                      [gone = handle.get()](const auto& child) { return child.get() == gone; });
    }
    condemned_.clear();
}

}  // namespace platform
