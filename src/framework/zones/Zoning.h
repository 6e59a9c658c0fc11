#pragma once

#include "framework/events/GameEvents.h"

namespace Engine {
struct Material;
class Texture;
}  // namespace Engine

namespace DizidoZevod::Utilities {

/// One look of the world. "Outside" is the roadside.
struct Zone {
    Color outSideColor, groundColor, otherGroundColor;
    std::shared_ptr<Texture> outSideTexture, groundTexture;
    std::shared_ptr<Material> skyMaterial;

    Color OutSideColor() const { return outSideColor; }
    Color GroundColor() const { return groundColor; }
    Color OtherGroundColor() const { return otherGroundColor; }
    const std::shared_ptr<Texture>& OutSideTexture() const { return outSideTexture; }
    const std::shared_ptr<Texture>& GroundTexture() const { return groundTexture; }
    const std::shared_ptr<Material>& SkyMaterial() const { return skyMaterial; }
};

/// Dresses the levels in one zone after another, moving on every few wins.
class Zoning : public Asset {
public:
    static constexpr std::string_view ExpSaveKey = "ZONE_EXP";
    static constexpr std::string_view ZoneSaveKey = "ZONE_INDEX";

    std::vector<Zone> zones;  ///< At least one.
    /// Shared by every level's road, so that changing them recolours it all.
    std::shared_ptr<Material> outSideMaterial, ground01Material, ground02Material;
    Ref<IntGameEvent> onZoneSelected;  ///< Carries the index of the zone just applied.

    int ZoningIndex() const;
    void SetZoningIndex(int index);
    /// Wins since the zone last changed.
    int Exp() const;
    void SetExp(int wins);

    /// Applies the current zone to the sky and the materials.
    void ChangeZone();
    /// Counts a win. A new zone shows at the next `ChangeZone`.
    void SelectNextZone();
    /// Moves to the next zone and applies it at once.
    void ManuelChangeZone();

    void IncreaseIndex();
    void ClampZoneIndex();
    void IncreaseExp();

    /// Only their number matters: that many zones are used, from the first.
    std::vector<int> GetUsableZoneIndexes() const;
    int GetUsableZoneCount() const;

private:
    int LastIndex() const;
};

}  // namespace DizidoZevod::Utilities
