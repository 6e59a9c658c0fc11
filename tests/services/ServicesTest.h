#pragma once

#include "engine/data/Json.h"
#include "engine/host/TemporaryFolder.h"
#include "sdk/Services.h"
#include "support/FrameworkTest.h"

#include <utility>

namespace GameAssets::Scripts {

/// An empty world with the outside services running, and a note of what they are given.
class ServicesTest : public FrameworkTest {
protected:
    void StartServices(Sdk::Deployment deployment = {}) {
        Sdk::Start(std::move(deployment), folder.path)
            .journal.onRecord.Subscribe(owner, [this](std::string_view service, std::string_view record) {
                given[std::string(service)].emplace_back(record);
            });
    }

    /// As JSON, since this was last called.
    std::vector<std::string> Take(const std::string& service) { return std::exchange(given[service], {}); }

    /// The publisher's events in short: "name @level", then each slot in use, as in "int1:percent=40".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& text : Take("publisher")) {
            const Json record = Json::Parse(text, "record");
            events.push_back(Format("{} @{}", record["type"].As<std::string>(), record["level"].As<int>()) +
                             Slots<std::string>(record, "string") + Slots<int>(record, "int") +
                             Slots<float>(record, "double"));
        }
        return events;
    }

    TemporaryFolder folder;

private:
    template <class Value>
    static std::string Slots(const Json& record, std::string_view kind) {
        std::string slots;
        for (int slot = 1; slot <= 4; ++slot)
            if (const auto key = record[Format("key_{}{}", kind, slot)].As<std::string>(); !key.empty())
                slots += Format(" {}{}:{}={}", kind, slot, key,
                                record[Format("value_{}{}", kind, slot)].As<Value>());
        return slots;
    }

    std::map<std::string, std::vector<std::string>> given;
};

}  // namespace GameAssets::Scripts
