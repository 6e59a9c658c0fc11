// Streams carry signals from one object to others. Every subscription has an owner and ends when that owner
// is destroyed (not when it is merely inactive), so a callback may capture its owner freely. Subscribing,
// disposing, clearing and emitting again are all safe from inside a callback.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

struct Subscriber {
    Ref<const Object> owner;  ///< Absent once the subscription has ended.
    std::uint64_t serial = 0;
};

}  // namespace Detail

/// A handle to a subscription; empty by default. Dropping the handle leaves the subscription running.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Subscriber> subscriber) : subscriber(std::move(subscriber)) {}

    bool IsActive() const;
    /// Harmless on one that is empty or has ended.
    void Dispose();
    /// Ends the subscription held now, and holds `next`.
    void Replace(Subscription next);

private:
    std::weak_ptr<Detail::Subscriber> subscriber;
};

/// The listening side of a signal.
template <class... Values>
class Stream {
public:
    using Callback = std::function<void(Values...)>;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Subscribers are called in the order they subscribed. One added during an emission hears the next.
    Subscription Subscribe(const Object& owner, Callback callback) {
        if (entries.size() == entries.capacity())
            Sweep();
        entries.push_back(std::make_shared<Entry>(Entry{{owner, nextSerial++}, std::move(callback)}));
        return Subscription(entries.back());
    }

    /// Lets an emitter skip work that nobody would hear.
    bool HasSubscribers() const {
        for (const auto& entry : entries)
            if (entry->owner)
                return true;
        return false;
    }

protected:
    struct Entry : Detail::Subscriber {
        Callback callback;
    };

    /// Calls `visit` for each live subscriber older than `serial`.
    template <class Visit>
    void ForEachBefore(std::uint64_t serial, Visit visit) {
        Sweep();
        struct Scope {
            int& depth;
            ~Scope() { --depth; }
        } scope{++depth};
        for (std::size_t i = 0; i < entries.size() && entries[i]->serial < serial; ++i)
            if (Entry& entry = *entries[i]; entry.owner)
                visit(entry);
    }

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextSerial = 0;

private:
    /// Ended subscribers stay in place during an emission, as one of them may be the one running.
    void Sweep() {
        if (depth == 0)
            std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }

    int depth = 0;
};

/// A stream together with its sending side.
template <class... Values>
class Subject : public Stream<Values...> {
public:
    /// An exception from a subscriber ends the emission and passes to the caller.
    void Emit(Values... values) {
        this->ForEachBefore(Mark(), [&](auto& entry) { entry.callback(values...); });
    }

    /// For the engine's own emissions: an exception is a fault of that subscriber, and the rest still hear.
    void EmitGuarded(Values... values) { EmitGuardedBefore(Mark(), values...); }

    /// Marks this moment, to emit later to only those who have subscribed by now.
    std::uint64_t Mark() const { return this->nextSerial; }

    void EmitGuardedBefore(std::uint64_t mark, Values... values) {
        this->ForEachBefore(
            mark, [&](auto& entry) { Faults::Guard(entry.owner, [&] { entry.callback(values...); }); });
    }

    void Clear() {
        for (const auto& entry : this->entries)
            entry->owner = nullptr;
    }
};

/// Calls that a scene binds to a component, such as what a button does. It reaches inactive targets too.
template <class... Values>
class CallbackList {
public:
    /// The call lasts as long as `target`.
    Subscription Add(const Object& target, std::function<void(Values...)> callback) {
        return calls.Subscribe(target, std::move(callback));
    }

    template <class Target, std::derived_from<Target> Actual>
    Subscription Add(Actual& target, void (Target::*operation)(Values...)) {
        return Add(target, [&target, operation](Values... values) { (target.*operation)(values...); });
    }

    void Invoke(Values... values) { calls.Emit(values...); }
    bool IsEmpty() const { return !calls.HasSubscribers(); }

private:
    Subject<Values...> calls;
};

}  // namespace Engine
