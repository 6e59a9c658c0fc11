/*
 * Turns a zone file into the list of zones and a matching list of scenery kits. Both grow in the
 * same pass, so the index of a selected zone finds its own kit. Colours, patterns and props are
 * checked as they are read, and the materials, the subscription and the haze follow once the whole
 * file is through.
 */
#include "scenes/look/Zones.h"

#include "engine/render/Sky.h"
#include "scenes/look/Look.h"
#include "scenes/look/RoadPatterns.h"
#include "scenes/look/Scenery.h"
#include "scenes/look/SceneryKit.h"

namespace Cascade {
namespace {

/// A texture can only darken, so a pattern's colour is reached as a share of the colour beneath it.
std::shared_ptr<Texture> ReadPattern(const Json& entry) {
    const Color base = entry["color"].As<Color>(), wanted = entry["patternColor"].As<Color>();
    // A share above 1 cannot be reached by darkening, so a pattern brighter than its base in even
    // one channel is refused.
    entry.Require(wanted.r <= base.r && wanted.g <= base.g && wanted.b <= base.b, "patternColor",
                  "must have no more red, green or blue than color");
    // With a base red of 0.8 and a wanted 0.6 the share is 0.75, and 0.8 * 0.75 gives 0.6 again.
    const Color shade{InverseLerp(0, base.r, wanted.r), InverseLerp(0, base.g, wanted.g),
                      InverseLerp(0, base.b, wanted.b)};
    auto pattern = RoadPattern(entry["pattern"].As<std::string>(), shade);
    entry.Require(pattern != nullptr, "pattern", "is not a known pattern");
    return pattern;
}

Zone ReadZone(const Json& entry) {
    const Json sky = entry["sky"], road = entry["road"], rails = entry["rails"];
    return {.outSideColor = rails["color"].As<Color>(),
            .groundColor = road["color"].As<Color>(),
            .otherGroundColor = road["otherColor"].As<Color>(),
            .outSideTexture = ReadPattern(rails),
            .groundTexture = ReadPattern(road),
            .skyMaterial =
                Material::Make({.skyTop = sky["top"].As<Color>(), .skyBottom = sky["bottom"].As<Color>()})};
}

std::shared_ptr<SceneryKit> ReadScenery(const Json& entry) {
    auto kit = std::make_shared<SceneryKit>();
    kit->land = entry["land"].As<Color>();
    kit->cliff = entry["cliff"].As<Color>();
    entry.Read("cloud", kit->cloud);
    kit->colors = entry["colors"].AsList<Color>();
    for (const Json& name : entry["props"].Items()) {
        kit->props.push_back(FindSceneryProp(name.As<std::string>()));
        if (!kit->props.back())
            name.Refuse("is not a known prop");
    }
    // `SceneryKit` takes its index modulo both sizes, so an empty list would mean a division by
    // zero.
    entry.Require(!kit->colors.empty(), "colors", "must not be empty");
    entry.Require(!kit->props.empty(), "props", "must not be empty");
    return kit;
}

}  // namespace

void LoadZones(Zoning& zoning, const Json& file) {
    std::vector<std::shared_ptr<SceneryKit>> kits;
    zoning.zones.clear();
    // The names are only for whoever reads the file.
    for (const auto& [name, entry] : file.Fields()) {
        zoning.zones.push_back(ReadZone(entry));
        kits.push_back(ReadScenery(entry["scenery"]));
    }
    if (kits.empty())
        file.Refuse("must hold at least one zone");
    // Must come after all the reading, or fields still to be read would count as unread.
    file.RefuseUnreadFields();

    zoning.outSideMaterial = RoadLook().outSide;
    zoning.ground01Material = RoadLook().ground01;
    zoning.ground02Material = RoadLook().ground02;
    // The lambda holds its own copy of the list, which keeps the kits alive after this function
    // returns.
    zoning.onZoneSelected->Subscribe(zoning, [kits](int index) { Scenery::Dress(kits.at(index)); });
    Sky().hazeStart = HazeStart;
    Sky().hazeEnd = HazeEnd;
}

}  // namespace Cascade
