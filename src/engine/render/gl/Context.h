#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Engine::Gl {

/// The OpenGL context that the process draws with: the window's while one is open, and otherwise one with no
/// display, made on first use and kept from world to world.
class Context {
public:
    /// Takes charge of the context that is current on this thread.
    explicit Context(bool hasWindow);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& Current();
    /// Ends the context with no display, if there is one: to be called before a window's is made.
    static void EndOffscreen();
    /// Tells one context from the next; 0 while there is none.
    static int CurrentId();

    /// The context's one `T`, default-made on first use: where a painter keeps its programs and buffers.
    template <class T>
    static T& Local() {
        std::shared_ptr<void>& local = Current().locals[typeid(T)];
        if (!local)
            local = std::make_shared<T>();
        return *static_cast<T*>(local.get());
    }

    const bool hasWindow;
    const bool isSoftware;  ///< The processor does the drawing.
    DrawStats stats;

private:
    std::map<std::type_index, std::shared_ptr<void>> locals;
};

}  // namespace Engine::Gl
