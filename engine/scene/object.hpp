// Identity and liveness shared by scene objects and components, and the weak handles that point at them.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in the scene. Not copyable; its address is its identity.
class Object {
public:
    Object() : _life(std::make_shared<detail::Life>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Life>& GetLife() const { return _life; }

private:
    std::shared_ptr<detail::Life> _life;
};

// A handle that reads as empty once its target is gone: the "does it still exist" test.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        _ptr = target;
        _life = target ? static_cast<const Object*>(target)->GetLife() : nullptr;
    }
    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    // True when it was set to something that has since gone.
    bool Expired() const { return _life && !_life->alive; }

private:
    std::shared_ptr<detail::Life> _life;
    T* _ptr = nullptr;
};

template <class T>
bool Exists(const Weak<T>& w) { return static_cast<bool>(w); }

}  // namespace engine
