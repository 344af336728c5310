#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

class Runtime;

// The services of one runtime: objects that belong to it and must neither outlive it nor
// carry over into the next runtime of the process (a test's, then another's). They stand
// where class-wide state would otherwise have to check which runtime it was made for.
//
// The rules:
// - get<T>() makes the T on first use and returns that same object until the runtime ends.
//   A T that can be made from the runtime (T(Runtime&)) is given it; any other is made with T().
// - A service may ask for others while it is being made; those are complete first, so they
//   are made before it and end after it.
// - The services end when the runtime does: after the application's display objects have left
//   the stage, before any of the runtime's own parts (timers, stage, sound output, renderer)
//   go, and while Runtime::current() still answers. They end one at a time, the latest made
//   first, so a service's destructor may still use the runtime and the services made before it.
// - Asking for a service that is still being made (one that needs itself) throws rt::Error, and
//   so does asking for one not yet made once the services have begun to end. A constructor
//   that throws leaves nothing behind: the next get<T>() tries again.
// - find<T>() never makes anything: the service, or null when there is none (not yet, or no
//   longer).
// - Main thread only. Getting a service already made allocates nothing.
class Services {
public:
    explicit Services(Runtime& runtime) : runtime_(runtime) {}
    ~Services() { end(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    template <class T>
    T& get() {
        if (Slot* slot = find(keyOf<T>())) return static_cast<Held<T>*>(slot)->object;
        Making making(*this, keyOf<T>());
        auto held = std::make_unique<Held<T>>(runtime_);
        T& object = held->object;
        slots_.push_back(std::move(held));
        return object;
    }

    template <class T>
    T* find() const {
        Slot* slot = find(keyOf<T>());
        return slot ? &static_cast<Held<T>*>(slot)->object : nullptr;
    }

    // Ends every service, the latest made first. The runtime calls it as it ends.
    void end();

private:
    using Key = const void*;

    template <class T>
    static Key keyOf() {
        static constexpr char tag = 0;
        return &tag;
    }

    struct Slot {
        explicit Slot(Key key) : key(key) {}
        virtual ~Slot() = default;
        const Key key;
    };

    template <class T>
    struct Held final : Slot {
        explicit Held(Runtime& runtime)
            requires std::is_constructible_v<T, Runtime&>
            : Slot(keyOf<T>()), object(runtime) {}
        explicit Held(Runtime&)
            requires(!std::is_constructible_v<T, Runtime&>)
            : Slot(keyOf<T>()) {}
        T object;
    };

    // Marks a service as being made for as long as its constructor runs.
    class Making {
    public:
        Making(Services& services, Key key);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        Services& services_;
    };

    Slot* find(Key key) const;

    Runtime& runtime_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Key> making_;
    bool ending_ = false;
};

} // namespace rt
