/*
 * Keeps the publisher's values as text and converts them at each read, so a new value needs no
 * reload here. The numeric getters treat an absent key and unreadable text alike, falling back to
 * the caller's default.
 */
#include "services/remote/RemoteConfig.h"

#include "engine/core/World.h"
#include "framework/math/NumberText.h"

#include <algorithm>

namespace OrvaneSDK {

namespace NumberText = GameAssets::Scripts::NumberText;

namespace {

// Only `text` is trimmed and lowered, so `lowerCaseWord` must be given in lower case. Just the
// letters A to Z are folded.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    const auto toLower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(NumberText::Trim(text), lowerCaseWord, {}, toLower);
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    return Engine::World::Local<RemoteConfig>();
}

void RemoteConfig::Set(std::string key, std::string value) {
    variables.insert_or_assign(std::move(key), std::move(value));
}

std::string_view RemoteConfig::Get(std::string_view key, std::string_view def) const {
    const auto entry = variables.find(key);
    // For an absent key the result is `def` itself, valid only as long as the text behind it.
    return entry == variables.end() ? def : entry->second;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    return NumberText::ParseInt(Get(key)).value_or(def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    const std::string_view text = Get(key);
    // Only the word opposite to the default can change the result: with a default of true, "FALSE"
    // gives false, while "no" or an absent key gives true.
    return def ? !IsWord(text, "false") : IsWord(text, "true");
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    return NumberText::ParseFloat(Get(key)).value_or(def);
}

}  // namespace OrvaneSDK
