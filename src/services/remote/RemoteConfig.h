#pragma once

#include <map>
#include <string>
#include <string_view>

namespace OrvaneSDK {

/// The values that the publisher has sent, as text by key. A getter gives its default for a key that is
/// absent or does not read as its type, and never throws.
class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    /// Adds the key or replaces its value, which counts from the next read.
    void Set(std::string key, std::string value);

    /// Valid until the key is set again.
    std::string_view Get(std::string_view key, std::string_view def = {}) const;
    int GetInt(std::string_view key, int def = 0) const;
    /// Only the words "true" and "false" count, in any letter case.
    bool GetBool(std::string_view key, bool def = false) const;
    float GetFloat(std::string_view key, float def = 0) const;

private:
    std::map<std::string, std::string, std::less<>> variables;
};

}  // namespace OrvaneSDK
