#pragma once

#include <memory>

namespace platform {

/// Something that a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class>
    friend class Handle;
    std::shared_ptr<char> life_;  // made for the first handle
};

/// A reference that knows when its target has been removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {
        if (!target) return;
        auto& life = static_cast<Tracked*>(target)->life_;
        if (!life) life = std::make_shared<char>();
        life_ = life;
    }
    Handle(T& target) : Handle(&target) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace platform
