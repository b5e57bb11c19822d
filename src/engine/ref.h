#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace garrison {

class Actor;

/// How far an actor's life has got. The actor shares it with every reference to it.
enum class Life { alive, destroyed, freed };

[[noreturn]] void fail_on_empty_ref();

/// Refers to an actor without owning it, and reads as empty once the actor is destroyed.
/// `T` may be incomplete wherever the reference is only stored, tested and copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& actor) : target(&actor), life(actor.life) {}
    Ref(T* actor) : Ref(actor ? Ref(*actor) : Ref()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    explicit operator bool() const { return life && *life == Life::alive; }
    T* get() const { return *this ? target : nullptr; }

    /// Also works for the rest of the frame in which the actor was destroyed. Later it stops the program.
    T* operator->() const {
        if (!life || *life == Life::freed) fail_on_empty_ref();
        return target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* target = nullptr;
    std::shared_ptr<const Life> life;
};

/// A function that runs only while the actor it belongs to exists. The default one does nothing.
template <class... Args>
class CallbackWith {
public:
    CallbackWith() = default;
    CallbackWith(Ref<Actor> owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::move(function)) {}
    template <class Owner, class Base>
    CallbackWith(Owner* owner, void (Base::*method)(Args...))
        : CallbackWith(Ref<Actor>(owner), [owner, method](Args... args) { (owner->*method)(args...); }) {}

    void operator()(Args... args) const {
        if (owner && function) function(args...);
    }

private:
    Ref<Actor> owner;
    std::function<void(Args...)> function;
};

using Callback = CallbackWith<>;

} // namespace garrison
