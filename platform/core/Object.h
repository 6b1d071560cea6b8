#pragma once
// Base of everything the scene can destroy (objects, components, assets) and the
// weak reference that game code keeps to them. A Ref reads as none from the
// moment its target is really destroyed (at the end of the frame of Destroy).

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {
// Shared by an object and every Ref to it; outlives the object while refs remain.
// Single-threaded by design: all scene code runs on the main thread.
struct LifeBlock {
    uint32_t refs = 1;
    bool alive = true;
};
inline void Retain(LifeBlock* b) {
    if (b) ++b->refs;
}
inline void Release(LifeBlock* b) {
    if (b && --b->refs == 0) delete b;
}
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the run; never reused.
    uint64_t instanceId() const { return instanceId_; }

    detail::LifeBlock* lifeBlock() const { return life_; }

protected:
    std::string name_;

private:
    detail::LifeBlock* life_;
    uint64_t instanceId_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->lifeBlock() : nullptr) {
        detail::Retain(life_);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { detail::Retain(life_); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
        o.ptr_ = nullptr;
        o.life_ = nullptr;
    }
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            detail::Retain(o.life_);
            detail::Release(life_);
            ptr_ = o.ptr_;
            life_ = o.life_;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            detail::Release(life_);
            ptr_ = o.ptr_;
            life_ = o.life_;
            o.ptr_ = nullptr;
            o.life_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) { return *this = Ref(p); }
    ~Ref() { detail::Release(life_); }

    // The target, or nullptr once it is destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    detail::LifeBlock* life_ = nullptr;
};

// Casts a ref to a derived type; none when the target is not of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.get()));
}

}  // namespace platform
