/*
 * Keeps a zone index and a win count in the settings and turns the index into the look of the sky
 * and three materials. A win goes through SelectNextZone, which moves only the stored numbers;
 * ChangeZone later reads the index back, paints and raises the event. ManuelChangeZone does both
 * steps at once.
 */
#include "framework/zones/Zoning.h"

#include "engine/render/Sky.h"
#include "engine/storage/Settings.h"
#include "services/remote/RemoteValues.h"

namespace DizidoZevod::Utilities {

using GameAssets::Scripts::Vantor::RemoteValues;

namespace {

void Dress(Material& material, Color color, const std::shared_ptr<Texture>& texture) {
    material.SetColor("_BaseColor", color);
    material.SetTexture("_Texture", texture);
}

}  // namespace

int Zoning::ZoningIndex() const {
    return Settings().GetInt(ZoneSaveKey);
}

void Zoning::SetZoningIndex(int index) {
    Settings().SetInt(ZoneSaveKey, index);
}

int Zoning::Exp() const {
    return Settings().GetInt(ExpSaveKey);
}

void Zoning::SetExp(int wins) {
    Settings().SetInt(ExpSaveKey, wins);
}

void Zoning::ChangeZone() {
    // The stored index may come from a longer list, and `at` throws beyond the end.
    ClampZoneIndex();
    const Zone& zone = zones.at(ZoningIndex());
    Sky().material = zone.SkyMaterial();
    Dress(*ground01Material, zone.GroundColor(), zone.GroundTexture());
    Dress(*ground02Material, zone.OtherGroundColor(), zone.GroundTexture());
    Dress(*outSideMaterial, zone.OutSideColor(), zone.OutSideTexture());
    onZoneSelected->Raise(ZoningIndex());
}

void Zoning::SelectNextZone() {
    ClampZoneIndex();
    IncreaseExp();
    // With a remote value of 3, the third win takes the count from 2 to 3, resets it and steps the
    // index.
    if (Exp() >= RemoteValues::GetChangeZonePerLevel()) {
        SetExp(0);
        IncreaseIndex();
    }
}

void Zoning::ManuelChangeZone() {
    SetExp(0);
    IncreaseIndex();
    ChangeZone();
}

void Zoning::IncreaseIndex() {
    ClampZoneIndex();
    SetZoningIndex(ZoningIndex() < LastIndex() ? ZoningIndex() + 1 : 0);
}

void Zoning::ClampZoneIndex() {
    // With no usable zones LastIndex is -1, so the outer max must come last to give 0.
    SetZoningIndex(std::max(std::min(ZoningIndex(), LastIndex()), 0));
}

void Zoning::IncreaseExp() {
    // Adding 1.0 makes the sum a double, so a count at the int limit does not overflow.
    SetExp(SaturateToInt(Exp() + 1.0));
}

std::vector<int> Zoning::GetUsableZoneIndexes() const {
    return RemoteValues::GetUsableZoneList(static_cast<int>(zones.size()));
}

int Zoning::GetUsableZoneCount() const {
    return static_cast<int>(GetUsableZoneIndexes().size());
}

int Zoning::LastIndex() const {
    // A list that repeats its entries can count more zones than there are.
    return std::min(GetUsableZoneCount(), static_cast<int>(zones.size())) - 1;
}

}  // namespace DizidoZevod::Utilities
