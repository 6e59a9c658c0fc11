#pragma once

#include "framework/Prelude.h"

namespace Framework::Utilities {

/// Base of an asset of which there should be exactly one.
template <class T>
class SingletonAsset : public Asset {
public:
    /// Absent, with an error in the log, when the world has none.
    static Ref<T> Instance() {
        if (_instance)
            return _instance;

        const std::vector<Ref<T>> found = Assets().All<T>();
        if (found.empty()) {
            Log::Error(Format(
                "Something is wrong. Can't find the object - {}. Make sure it's on the Resources folder.",
                TypeName<T>()));
            return {};
        }
        if (found.size() > 1)
            Log::Error(Format("You have more than 1 object of type - {}. Choosing first.", TypeName<T>()));
        return _instance = found.front();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Framework::Utilities
