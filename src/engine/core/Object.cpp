/*
 * Gives every object a cell whose generation tells a Ref whether its target still lives, and
 * recycles the cells through a free list.
 */
#include "engine/core/Object.h"

#include "engine/core/Format.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine {
namespace {

Detail::LifeCell* firstFree = nullptr;

Detail::LifeCell* TakeCell() {
    // A deque leaves its elements in place as it grows, so pointers to cells stay valid.
    static std::deque<Detail::LifeCell> cells;
    if (!firstFree)
        return &cells.emplace_back();
    return std::exchange(firstFree, firstFree->nextFree);
}

}  // namespace

void Detail::ThrowAbsent(std::string_view typeName) {
    throw AbsentError(Format("used a {} that is absent: never linked, or destroyed", typeName));
}

Object::Object() : life(TakeCell()) {}

Object::~Object() {
    // A Ref that remembers generation 3 now finds 4 and reads as absent, even after another object
    // has taken the cell.
    ++life->generation;
    life->nextFree = std::exchange(firstFree, life);
}

std::string Object::Describe() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : mangled;
}

}  // namespace Engine
