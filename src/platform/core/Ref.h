#pragma once
// Weak, checked handles. Whatever is kept past the current call is kept as a Ref.

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/core/Failure.h"

namespace platform {

/// The base of everything a Ref can point to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class T>
    friend class Ref;

    /// Each living object holds a slot, whose generation moves on when the object goes. Slot 0 is nobody's.
    static inline const uint32_t* generations = nullptr;
    [[noreturn]] static void FailEmpty(std::string_view type);

    uint32_t slot;
};

/// Points to a `T` for as long as it exists and reads as empty afterwards. Using an empty one is a Failure.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : object(target), slot(target ? static_cast<const Tracked*>(target)->slot : 0) {
        if (target) generation = Tracked::generations[slot];
    }
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null once it is gone.
    T* Get() const { return object && Tracked::generations[slot] == generation ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) Tracked::FailEmpty(TypeName<T>());
        return *object;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

} // namespace platform
