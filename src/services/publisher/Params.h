#pragma once

#include <string>
#include <utility>
#include <vector>

namespace OrvaneSDK {

/// The parameters of one event: up to four values of each kind, in the order in which they were first set.
class Params {
public:
    static constexpr std::size_t SlotCount = 4;

    template <class Value>
    using Slots = std::vector<std::pair<std::string, Value>>;

    static Params New() { return {}; }

    /// Once a kind has four values, these log an error and change nothing, not even the value of a key.
    Params& Set(const std::string& key, const std::string& value);
    Params& Set(const std::string& key, int value);
    Params& Set(const std::string& key, double value);

    Slots<std::string> stringVals;
    Slots<int> intVals;
    Slots<double> doubleVals;
    std::string customData;
};

}  // namespace OrvaneSDK
