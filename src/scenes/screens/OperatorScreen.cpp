/*
 * Builds the operator's tuning panel and binds its controls to a CreativeManager.
 * AddOperatorScreen makes the sheet, links the shared assets, then fills one page per tab. Each
 * page function places controls with a Grid and makes them through a Page, which ties them to
 * manager methods, and stores in the manager the labels, fields and bars it works with. Page order
 * matters, since tabs open pages by index. The opener at the screen's edge and the panel take
 * turns being shown through the manager's show and hide events.
 */
#include "scenes/screens/OperatorScreen.h"

#include "creative/CreativeManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollBar.h"
#include "framework/zones/Zoning.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/look/Look.h"
#include "services/ads/BannerBackground.h"

namespace Cascade {
namespace {

constexpr float Gap = 14;
constexpr float TabsHeight = 104;
constexpr float CaptionSize = 34;
/// Dark, as the switches are lettered in red and green.
constexpr Palette::Tone SwitchTone{Palette::Night, Palette::Night.Shaded(0.5f)};

/// The panel takes the top third of a portrait window, and stands beside the road in a wide one.
constexpr Layout PanelLayout{Anchor::TopLeft, Anchor::TopLeft, {12, -12}, {1056, 600}, Anchor::TopLeft};
constexpr Layout OpenerLayout = At(Anchor::Left, {45, 0}, {90, 200});

/// Divides a rectangle into even cells, counted from the top left.
struct Grid {
    float columns, rows;

    // Anchors are fractions of the parent counted from the bottom, so rows are flipped with 1 - y.
    // In a grid of 3 by 2.7, Cell(0, 2, 3, 0.7) spans x 0 to 1 and y 0 to about 0.26. The negative
    // size takes 14 off each cell in both directions, which leaves a gap of 14 between neighbours.
    Layout Cell(float column, float row, float columnSpan = 1, float rowSpan = 1) const {
        return {.anchorMin = {column / columns, 1 - (row + rowSpan) / rows},
                .anchorMax = {(column + columnSpan) / columns, 1 - row / rows},
                .size = {-Gap, -Gap}};
    }
};

/// One page, with the plain controls that its cells are filled with.
class Page {
public:
    using Operation = void (CreativeManager::*)();

    Page(CreativeManager& manager, SceneObject& root) : manager(manager), root(root) {}

    Label& Caption(std::string text, Layout layout, TextAlign align = TextAlign::Left) const {
        Label& label = Kit::Prose(root, std::move(text), CaptionSize, layout, align);
        label.format.wraps = false;
        label.color = Color::White;
        return label;
    }

    // Restyles a standard text button for the panel, with its own type size, outline and corners
    // and the text shadow off. The prefix is added to the name here, so callers pass it without
    // one.
    Kit::TextButtonParts Key(const std::string& name, std::string text, Palette::Tone tone,
                             Layout layout) const {
        const auto key = Kit::TextButton(root, "creative." + name, std::move(text), tone, layout);
        key.label.format.size = CaptionSize;
        key.label.rect.layout = Inset(Gap);
        key.label.object.Get<Outline>().width = 4;
        key.label.object.Get<Shadow>().SetEnabled(false);
        key.face.cornerRadius = 24;
        return key;
    }

    Kit::TextButtonParts Key(const std::string& name, std::string text, Palette::Tone tone, Layout layout,
                             Operation operation) const {
        // The overload above does the styling; this one adds the click. Operation takes no
        // arguments, so a handler that needs one, such as an index, is bound by a lambda at the
        // call.
        const auto key = Key(name, std::move(text), tone, layout);
        key.button.onClick.Add(manager, operation);
        return key;
    }

    /// Keeps a key lit while `isChosen`.
    void Highlight(const Kit::ButtonParts& key, std::function<bool()> isChosen) const {
        // Key and predicate are copied into the callback, and the state is asked for again on each
        // refresh rather than stored, so the colour follows changes made elsewhere.
        Kit::KeepFresh(key.button,
                       [key, isChosen] { key.SetTone(isChosen() ? Palette::Orange : Palette::Blue); });
    }

    template <class T>
    T& Add(const std::string& name, Layout layout) const {
        return Kit::Group(root, "creative." + name, layout).Add<T>();
    }

    InputField& Field(const std::string& name, Layout layout) const {
        InputField& field = Add<InputField>(name, layout);
        field.textColor = Palette::Ink;
        field.backColor = Palette::Paper;
        field.editColor = Palette::Blue.face;
        field.invalidColor = Palette::Red.face;
        return field;
    }

    // Callbacks that outlast a page must capture the manager or the root, not the page itself,
    // which is a temporary or a local in AddPages.
    CreativeManager& manager;
    SceneObject& root;
};

void FillGamePage(const Page& page) {
    CreativeManager& manager = page.manager;
    constexpr Grid grid{3, 2.7f};
    // The keys start with empty text. Returning the label lets the manager hold it and write the
    // current state there.
    const auto toggle = [&](const std::string& name, Layout cell, Page::Operation operation) -> Label& {
        return page.Key(name, "", SwitchTone, cell, operation).label;
    };
    manager.gameSpeedText = toggle("GameSpeed", grid.Cell(0, 0), &CreativeManager::GameSpeed);
    manager.hideUIElementButtonText =
        toggle("UpdateUIElements", grid.Cell(1, 0), &CreativeManager::UpdateUIElements);
    manager.indicatorStepButtonText =
        toggle("ChangeVisibleIndicator", grid.Cell(2, 0), &CreativeManager::ChangeVisibleIndicator);
    manager.failStepButtonText =
        toggle("ChangeFailStatus", grid.Cell(0, 1), &CreativeManager::ChangeFailStatus);
    manager.manuelPowerStepButtonText =
        toggle("ChangeManuelPower", grid.Cell(1, 1), &CreativeManager::ChangeManuelPower);
    page.Key("UnlockSkins", "UNLOCK\nSKINS", Palette::Blue, grid.Cell(2, 1), &CreativeManager::UnlockSkins);

    // A reset leaves the labels as they were; showing the panel anew brings them up to date.
    page.Key("UseDefault", "RESET ALL", Palette::Red, grid.Cell(0, 2, 3, 0.7f), &CreativeManager::UseDefault)
        .button.onClick.Add(manager, &CreativeManager::Show);
}

void FillCameraPage(const Page& page) {
    CreativeManager& manager = page.manager;
    constexpr Grid grid{9, 5};
    // Bar and text refer to the manager's own fields, so one call both builds a row and links it.
    // The caption takes 4 of the 9 columns and the bar the other 5.
    const auto addBar = [&](float row, const std::string& name, Ref<ScrollBar>& bar, Ref<Label>& text) {
        text = page.Caption("", grid.Cell(0, row, 4));
        bar = page.Add<ScrollBar>(name, grid.Cell(4, row, 5));
        bar->trackColor = Palette::Night;
        bar->fillColor = Palette::Orange.face;
        bar->onValueChanged.Add(manager, &CreativeManager::UpdateScrollbarValues);
    };
    addBar(0, "cameraDistanceScrollbar", manager.cameraDistanceScrollbar, manager.cameraDistanceText);
    addBar(1, "cameraHeightScrollbar", manager.cameraHeightScrollbar, manager.cameraHeightText);
    addBar(2, "cameraCenterLerpScrollbar", manager.cameraCenterLerpScrollbar, manager.cameraCenterLerpText);
    addBar(3, "ballSizeScrollbar", manager.ballSizeScrollbar, manager.ballSizeInfoText);
    manager.ballSizeScrollbar->steps = 110;  // Of 0.025 each, so that it can be put back on 1.

    page.Highlight(page.Key("DefaultCameraButton", "DEFAULT CAMERA", Palette::Blue, grid.Cell(0, 4, 9),
                            &CreativeManager::DefaultCameraButton),
                   [&manager] { return manager.IsDefaultCamera(); });
}

void FillOffsetPage(const Page& page) {
    CreativeManager& manager = page.manager;
    // The 3.4 rows hold headings from 0.3 to 1 and fields in rows 1 and 2, which leaves margins of
    // 0.3 above and 0.4 below.
    constexpr Grid grid{4, 3.4f};
    const auto field = [&](const std::string& name, float column, float row) -> InputField& {
        InputField& added = page.Field(name, grid.Cell(column, row));
        added.onEndEdit.Add(manager, &CreativeManager::UpdateInputFieldValues);
        return added;
    };
    page.Caption("CAMERA", grid.Cell(0, 0.3f, 1, 0.7f));
    page.Caption("X", grid.Cell(1, 0.3f, 1, 0.7f), TextAlign::Center);
    page.Caption("Y", grid.Cell(2, 0.3f, 1, 0.7f), TextAlign::Center);
    page.Caption("Z", grid.Cell(3, 0.3f, 1, 0.7f), TextAlign::Center);
    page.Caption("POSITION", grid.Cell(0, 1));
    manager.positionXInput = field("positionXInput", 1, 1);
    manager.positionYInput = field("positionYInput", 2, 1);
    manager.positionZInput = field("positionZInput", 3, 1);
    page.Caption("ROTATION", grid.Cell(0, 2));
    manager.rotationXInput = field("rotationXInput", 1, 2);
    manager.rotationYInput = field("rotationYInput", 2, 2);
    manager.rotationZInput = field("rotationZInput", 3, 2);
}

void FillLevelPage(const Page& page) {
    CreativeManager& manager = page.manager;
    // 15 columns divide evenly by 3 and 5, so three keys of 5 and five fields of 3 fill the same
    // width.
    constexpr Grid grid{15, 4};
    page.Key("PreviousLevel", "PREVIOUS", Palette::Blue, grid.Cell(0, 0, 5), &CreativeManager::PreviousLevel);
    page.Key("RestartLevel", "RESTART", Palette::Blue, grid.Cell(5, 0, 5), &CreativeManager::RestartLevel);
    page.Key("NextLevel", "NEXT", Palette::Blue, grid.Cell(10, 0, 5), &CreativeManager::NextLevel);

    page.Caption("LEVEL NUMBER", grid.Cell(0, 1, 5));
    manager.levelInputField = page.Field("levelInputField", grid.Cell(5, 1, 5));
    page.Key("ChangeLevel", "GO", Palette::Green, grid.Cell(10, 1, 5), &CreativeManager::ChangeLevel);

    page.Caption("BALLS TO BREAK EACH CHAIN WALL", grid.Cell(0, 2.3f, 15, 0.7f));
    for (std::size_t wall = 0; wall < CreativeManager::DefaultChainValues.size(); ++wall) {
        // There is room for five fields: wall 4 spans columns 12 to 15, so more values than that
        // in DefaultChainValues would run past the right edge.
        InputField& field = page.Field(Format("chainInputFields{}", wall), grid.Cell(3.0f * wall, 3, 3));
        field.onEndEdit.Add(manager, &CreativeManager::UpdateChainInputFieldValues);
        manager.chainInputFields.emplace_back(field);
    }
}

void FillUpgradePage(const Page& page) {
    CreativeManager& manager = page.manager;
    constexpr Grid grid{11, 3};
    // One row uses all 11 columns: caption 4, minus 2, value 3, plus 2. The value label is
    // returned so that the caller can store it in the manager.
    const auto stepper = [&](float row, std::string caption, const std::string& subject,
                             Page::Operation decrease, Page::Operation increase) -> Label& {
        page.Caption(std::move(caption), grid.Cell(0, row, 4));
        page.Key("Decrease" + subject, "<size=70>−</size>", Palette::Red, grid.Cell(4, row, 2), decrease);
        page.Key("Increase" + subject, "<size=70>+</size>", Palette::Green, grid.Cell(9, row, 2), increase);
        return page.Caption("", grid.Cell(6, row, 3), TextAlign::Center);
    };
    manager.countUpgradeLevelText =
        stepper(0, "BALL COUNT", "CountUpdate", &CreativeManager::DecreaseCountUpdate,
                &CreativeManager::IncreaseCountUpdate);
    manager.incomeUpgradeLevelText =
        stepper(1, "INCOME", "IncomeUpdate", &CreativeManager::DecreaseIncomeUpdate,
                &CreativeManager::IncreaseIncomeUpdate);
    manager.currencyText = stepper(2, "CURRENCY", "Currency", &CreativeManager::DecreaseCurrency,
                                   &CreativeManager::IncreaseCurrency);
}

/// A picker under the key that makes it the target. Touching the picker does that too.
ColorPicker& AddColorColumn(const Page& page, int target, std::string title, const std::string& name,
                            Color first) {
    CreativeManager& manager = page.manager;
    // The target number doubles as the column, so the targets have to be 0, 1 and 2 to fill the
    // grid.
    constexpr Grid grid{3, 5};
    const auto key =
        page.Key(Format("SelectZoneColor{}", target), std::move(title), Palette::Blue, grid.Cell(target, 0));
    key.button.onClick.Add(manager, [&manager, target] { manager.SelectZoneColor(target); });
    page.Highlight(key, [target] { return CreativeManager::GetCurrentZoneIndex() == target; });

    Layout cell = grid.Cell(target, 1, 1, 3);
    cell.size -= {Gap, Gap};
    auto& picker = page.Add<ColorPicker>(name, cell);
    // The first colour is set before the callback is attached, so filling in the picker does not
    // reach OnColorChanged.
    picker.SetColor(first);
    picker.onColorChanged.Add(manager, [&manager, &picker, target](Color color) {
        // OnColorChanged gets a colour but no target, so this column is selected first. The
        // touched colour is then set again, so that the picker holds it whatever the selection did
        // to it.
        if (CreativeManager::GetCurrentZoneIndex() != target) {
            manager.SelectZoneColor(target);
            picker.SetColor(color);
        }
        manager.OnColorChanged(color);
    });
    return picker;
}

void FillColorPage(const Page& page) {
    CreativeManager& manager = page.manager;
    manager.skyColorPicker =
        AddColorColumn(page, CreativeManager::SkyTarget, "SKY", "skyColorPicker", Palette::Blue.face);
    manager.roadColorPicker =
        AddColorColumn(page, CreativeManager::RoadTarget, "ROAD", "roadColorPicker", Palette::Paper);
    manager.roadSideColorPicker = AddColorColumn(page, CreativeManager::RoadSideTarget, "ROADSIDE",
                                                 "roadSideColorPicker", Palette::Red.face);
    // A one-column grid with the same five rows puts this key across the full width, under the
    // pickers in rows 1 to 3.
    page.Key("ChangeZone", "NEXT ZONE", Palette::Purple, Grid{1, 5}.Cell(0, 4), &CreativeManager::ChangeZone);
}

void AddPages(UiImage& panel, CreativeManager& manager) {
    constexpr std::pair<const char*, void (*)(const Page&)> Pages[] = {
        {"GAME", FillGamePage},   {"CAMERA", FillCameraPage},   {"OFFSET", FillOffsetPage},
        {"LEVEL", FillLevelPage}, {"UPGRADE", FillUpgradePage}, {"COLOR", FillColorPage}};
    constexpr float CloseWidth = 0.6f;
    // Six tabs of one column plus 0.6 for the close key make 6.6 columns. The count comes from
    // Pages, so a new entry narrows the others.
    constexpr Grid grid{std::size(Pages) + CloseWidth, 1};

    const Page tabs(manager,
                    Kit::Group(panel, "Tabs", Row(Anchor::Top, -Gap - TabsHeight / 2, TabsHeight, Gap)));
    // The index ties a tab to its page: panels are stored in this same order, and ShowPanel gets
    // the index. Reordering Pages also changes which tab key has which of the names page0 to
    // page5.
    for (int index = 0; const auto& [title, fill] : Pages) {
        SceneObject& root = Kit::Group(panel, title, Inset({Gap, Gap, TabsHeight + 2 * Gap, Gap}));
        manager.panels.emplace_back(root);
        fill(Page(manager, root));

        const auto tab = tabs.Key(Format("page{}", index), title, Palette::Blue, grid.Cell(index, 0));
        tab.label.format.size = 26;
        // The index is copied because it changes with the loop, whereas root below refers to a
        // scene object that outlives it.
        tab.button.onClick.Add(manager, [&manager, index] { manager.ShowPanel(index); });
        tabs.Highlight(tab, [&root] { return root.IsActiveSelf(); });
        ++index;
    }
    const auto close = tabs.Key("Hide", "", Palette::Red, grid.Cell(std::size(Pages), 0, CloseWidth),
                                &CreativeManager::Hide);
    Kit::Icon(close.face, "close", Inset(Gap / 2));
}

void LinkAssets(CreativeManager& manager) {
    const SharedAssets& shared = Shared();
    manager.configs = shared.gameConfigs;
    manager.levelLoader = shared.levelLoader;
    manager.levelSystem = shared.levelSystem;
    manager.skinContainer = shared.skinContainer;
    manager.upgradeConfigs = shared.upgradeConfigs;
    manager.currency = shared.currency;
    manager.zoning = shared.zoning;
    manager.road01Material = shared.zoning->ground01Material;
    manager.road02Material = shared.zoning->ground02Material;
    manager.roadSideMaterial = shared.zoning->outSideMaterial;
    manager.solidSkyMaterial = RoadLook().solidSky;
    manager.onNextLevelLoaded = shared.onNextLevelLoaded;
    manager.onCurrentSkinChanged = shared.onCurrentSkinChanged;
}

}  // namespace

void ApplyOperatorTuning() {
    // The temporary settings object works straight on the shared configs, so the tuning can be
    // loaded without building the screen.
    CreativeSettings{Shared().gameConfigs}.LoadCameraAndBall();
}

void AddOperatorScreen(SceneObject& hudSheet) {
    SceneObject& sheet = Kit::Sheet("Operator", Kit::Tier::Operator);
    SceneObject& area = Kit::Group(sheet, "SafeArea");
    auto& manager = sheet.Add<CreativeManager>();
    manager.rectTransform = UiRect::Of(area);
    LinkAssets(manager);
    Shared().creativeOpener->creativeCanvas = sheet;

    Button& opener = Kit::TapArea(area, "creative.Show", OpenerLayout);
    opener.onClick.Add(manager, &CreativeManager::Show);
    // The picture of the opener belongs to the HUD sheet and the tap area to this one, with the
    // same layout, so hiding the HUD hides the picture but not the tap area. The HUD sheet must
    // already have a SafeAreaFitter with its rectTransform set.
    SceneObject& marker =
        Kit::Group(*hudSheet.Get<SafeAreaFitter>().rectTransform, "OperatorTab", OpenerLayout);
    // The tab is 90 wide and the plate runs from -30 to 56, which puts its rounded left corners
    // beyond the area's edge. The icon's left inset of 30 centres it in the part that lies inside.
    Kit::Icon(Kit::Plate(marker, Palette::Glass, Inset({-30, 34, 30, 30}), 28), "arrow_right",
              Inset({.left = 30}));

    UiImage& panel = Kit::Plate(area, Palette::Ink, PanelLayout, 36);
    panel.takesTouches = true;
    AddPages(panel, manager);

    Kit::ShowOn(manager.onPanelShow, panel.object);
    Kit::HideOn(manager.onPanelShow, opener.object);
    Kit::HideOn(manager.onPanelHide, panel.object);
    Kit::ShowOn(manager.onPanelHide, opener.object);
    manager.onPanelHide.Add(manager, [] {
        // The background is looked up at each hide and dereferenced, so a BannerBackground with a
        // Canvas has to exist by then. Its canvas follows the setting for showing UI elements.
        Find<BannerBackground>()->object.Get<Canvas>().SetEnabled(CreativeSettings::IsShowUIElements());
    });
}

}  // namespace Cascade
