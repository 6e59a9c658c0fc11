#pragma once

#include <string_view>

namespace GameAssets::Scripts {

/// The key of a stored setting or a remote value, with what it reads as while it is absent.
template <class T>
struct Keyword {
    std::string_view key;
    T fallback;
};

}  // namespace GameAssets::Scripts
