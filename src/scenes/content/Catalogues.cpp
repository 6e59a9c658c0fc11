/*
 * Turns the two shop catalogues into lists of items and refuses bad entries. LoadItems walks the
 * entries and checks the save keys; for each it calls ReadSkin or ReadCostume for the fields of
 * that kind, then ReadShopFields for those that both share. A field that none of them reads is
 * refused at the end.
 */
#include "scenes/content/Catalogues.h"

#include "scenes/content/ReadSprite.h"
#include "scenes/level/Fields.h"
#include "scenes/main/UiCamera.h"
#include "scenes/models/CostumeModels.h"
#include "scenes/models/SkinModels.h"

namespace Cascade {
namespace {

/// Of the throw's power, which starts at 30. Much less, and the first levels cannot be won; much more, and
/// some balls of a burst are through the rails within a physics step.
constexpr float SlowestBonus = -10, FastestBonus = 100;

// The lookup is passed in, so that balls and costumes share one check: a template that tests false
// means an unknown name.
Template ReadModel(const Json& name, Template (*find)(std::string_view)) {
    const std::string text = name.As<std::string>();
    Template model = find(text);
    if (!model)
        name.Refuse(Format("there is no model called \"{}\"", text));
    return model;
}

// A field read through Read may be left out and then keeps the item's own value; bonusSpeed passes
// its present value along to the same end.
void ReadShopFields(const Json& entry, CatalogueItem& item) {
    item.previewSprite = ReadSprite(entry["previewSprite"]);
    entry.Read("previewPosition", item.previewPosition);
    entry.Read("previewRotation", item.previewRotation);
    entry.Read("previewScale", item.previewScale);
    entry.Read("bonusText", item.bonusText);
    entry.Read("bonusBallCount", item.bonusBallCount);
    entry.Read("bonusIncome", item.bonusIncome);
    item.bonusSpeed = ReadBetween(entry, "bonusSpeed", SlowestBonus, FastestBonus, item.bonusSpeed);
}

void ReadSkin(const Json& entry, SkinValue& skin) {
    skin.skinName = entry["skinName"].As<std::string>();
    entry.Read("isCustom", skin.isCustom);

    for (const Json& name : entry["ballPrefabs"].Items())
        skin.ballPrefabs.push_back(ReadModel(name, BallTemplate));
    entry.Require(!skin.ballPrefabs.empty(), "ballPrefabs", "must name at least one ball");

    // Read after ballPrefabs, since these are places in that list: with three balls, 0 to 2 are
    // valid.
    skin.previewBallIndexes = entry["previewBallIndexes"].AsList<int>();
    entry.Require(skin.previewBallIndexes.size() == PreviewPointCount, "previewBallIndexes",
                  Format("must name {} balls", PreviewPointCount));
    for (const int index : skin.previewBallIndexes)
        entry.Require(index >= 0 && index < std::ssize(skin.ballPrefabs), "previewBallIndexes",
                      "must be places in ballPrefabs, counted from 0");
}

void ReadCostume(const Json& entry, CostumeValue& costume) {
    costume.costumeName = entry["costumeName"].As<std::string>();
    costume.costume = ReadModel(entry["costume"], CostumeTemplate);
    entry.Read("offset", costume.offset);
    entry.Read("customOffset", costume.customOffset);
}

template <class Item>
std::vector<Item> LoadItems(const Json& file, void (*readOwnFields)(const Json&, Item&)) {
    std::vector<Item> items;
    for (const Json& entry : file.Items()) {
        const std::string saveKey = entry["saveKey"].As<std::string>();
        entry.Require(!saveKey.empty(), "saveKey", "must not be empty");
        // Counted before the new item is added, or every key would clash with itself.
        entry.Require(std::ranges::count(items, saveKey, &Item::SaveKey) == 0, "saveKey",
                      "is already that of an earlier entry");
        // The reference holds only until the next emplace_back, which may move the items.
        Item& item = items.emplace_back(saveKey);
        readOwnFields(entry, item);
        ReadShopFields(entry, item);
    }
    if (items.empty())
        file.Refuse("must have at least one entry");
    // Must follow every read, as it refuses whatever has not been read by then.
    file.RefuseUnreadFields();
    return items;
}

}  // namespace

std::vector<SkinValue> LoadSkins(const Json& file) {
    return LoadItems(file, ReadSkin);
}

std::vector<CostumeValue> LoadCostumes(const Json& file) {
    return LoadItems(file, ReadCostume);
}

}  // namespace Cascade
