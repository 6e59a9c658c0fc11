// Everything that can be linked to is an Object, and every link is a Ref: a handle that reads as absent once
// its target is gone. Owners hold their objects by value or by unique_ptr; nobody else keeps a pointer.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

namespace Detail {

/// Counts the lives of one slot. Cells are reused but never freed, so a Ref may outlive a whole world.
struct LifeCell {
    std::uint64_t generation = 0;
    LifeCell* nextFree = nullptr;
};

[[noreturn]] void ThrowAbsent(std::string_view typeName);

}  // namespace Detail

/// The type's name with its namespaces, joined by "::". Works for a type that is only declared.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Thrown when an absent Ref is used.
class AbsentError : public std::logic_error {
public:
    using logic_error::logic_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// What the log calls it.
    virtual std::string Describe() const;

private:
    template <class>
    friend class Ref;

    Detail::LifeCell* life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U& object) : target(&object), life(static_cast<const Object&>(object).life) {
        generation = life->generation;
    }

    template <std::derived_from<T> U>
    Ref(U* object) : Ref(object ? Ref(*object) : Ref()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when absent.
    T* Get() const { return life && life->generation == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            Detail::ThrowAbsent(TypeName<T>());
        return *object;
    }
    T* operator->() const { return &**this; }

    /// All absent handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    const Detail::LifeCell* life = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace Engine
