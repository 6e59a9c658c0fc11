// The panel's overrides of the sky's, the road's and the roadside's colours.
#include "creative/CreativeManager.h"

#include "engine/render/Sky.h"
#include "engine/ui/ColorPicker.h"

namespace CreativeTools {
namespace {

constexpr std::array Targets{CreativeSettings::SkyTarget, CreativeSettings::RoadTarget,
                             CreativeSettings::RoadSideTarget};

bool IsTarget(int index) {
    return std::ranges::find(Targets, index) != Targets.end();
}

}  // namespace

void CreativeManager::SelectZoneColor(int index) {
    // Stored first, because `OnColorChanged` below reads it back to learn which target it is to
    // colour.
    SetCurrentZoneIndex(index);
    if (!IsTarget(index)) {
        ClearColors();
        return;
    }
    // With nothing stored, the picker keeps its present colour, and `OnColorChanged` stores that
    // as the override.
    if (const Color stored = GetColor(index); stored != NoColor)
        PickerOf(index).SetColor(stored);
    MakePlain(index);
    OnColorChanged(PickerOf(index).GetColor());
}

void CreativeManager::OnColorChanged(Color) {
    const int target = GetCurrentZoneIndex();
    if (!IsTarget(target))
        return;
    // The argument is ignored in favour of the picker, so `SelectZoneColor` and the picker's own
    // event end the same way.
    const Color picked = PickerOf(target).GetColor();
    SetColor(target, picked);
    Tint(target, picked);
}

void CreativeManager::ReapplyColors() {
    if (GetCurrentZoneIndex() == NoTarget)
        SelectZoneColor(NoTarget);
    // Goes through all three targets and not just the selected one, since each may hold an
    // override from an earlier choice.
    for (const int target : Targets) {
        if (const Color stored = GetColor(target); stored != NoColor) {
            PickerOf(target).SetColor(stored);
            MakePlain(target);
            Tint(target, stored);
        }
    }
}

void CreativeManager::ClearColors() {
    // Only the stored values go; the materials keep their present look until something else
    // colours them.
    SetSkyColor(NoColor);
    SetRoadColor(NoColor);
    SetRoadSideColor(NoColor);
}

ColorPicker& CreativeManager::PickerOf(int target) const {
    // Relies on the targets being numbered 0, 1 and 2 in this order, as `ColorKeys` does. Any
    // other index makes `at` throw.
    return *std::array{skyColorPicker, roadColorPicker, roadSideColorPicker}.at(target);
}

std::vector<std::shared_ptr<Material>> CreativeManager::RoadMaterialsOf(int target) const {
    // Whatever is not the road counts as the roadside, so callers deal with the sky first.
    return target == RoadTarget ? std::vector{road01Material, road02Material} : std::vector{roadSideMaterial};
}

void CreativeManager::MakePlain(int target) {
    if (target == SkyTarget) {
        Sky().material = solidSkyMaterial;
        return;
    }
    for (const auto& material : RoadMaterialsOf(target))
        material->SetTexture("_Texture", nullptr);
}

void CreativeManager::Tint(int target, Color color) {
    if (target == SkyTarget) {
        // Both colours are set alike, which leaves the sky one even colour.
        solidSkyMaterial->SetColor("_Color1", color);
        solidSkyMaterial->SetColor("_Color2", color);
        return;
    }
    for (const auto& material : RoadMaterialsOf(target))
        material->SetColor("_BaseColor", color);
}

}  // namespace CreativeTools
