/*
 * Builds the ranking table of the ending and links its parts to a Leaderboard component on the
 * content object. Rival rows come from a template built by BuildRivalRow, while the player's row
 * is made once and lies over the middle of the table. The rivals' container hangs from an origin
 * inside a clipping window, and the player's row is outside that window, so moving the container
 * leaves it in place. A tap area over the content reports to SkipButtonClicked.
 */
#include "scenes/screens/LeaderboardScreen.h"

#include "progression/endings/RankItem.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"
#include "scenes/screens/EndingLayout.h"

namespace Cascade {
namespace {

constexpr int VisibleRows = 7;
constexpr Vec2 RowSize{800, 96};
constexpr float TextSize = 42;

/// The player's row covers the one whose number it takes as the climb ends, so that the numbers run on.
constexpr float PlayerRowHeight =
    Leaderboard::FirstRowHeight + Leaderboard::RowSpacing * (Leaderboard::RowsEachSide - 1);

using AddLabel = Label& (*)(Kit::Parent, std::string, float, Layout, TextAlign);

// Lays out the columns that rival and player rows share, so that they line up when one covers the
// other. The label maker is passed in because rivals use Kit::Prose and the player Kit::Text.
RankItem& AddRankItem(SceneObject& row, AddLabel addLabel) {
    auto& item = row.Add<RankItem>();
    item.sortText = addLabel(row, "", TextSize, At(Anchor::Left, {104, 0}, {150, 80}), TextAlign::Left);
    item.flagIcon = Kit::Picture(row, nullptr, At(Anchor::Left, {236, 0}, {88, 72}));
    item.nameText = addLabel(row, "", TextSize, At(Anchor::Left, {440, 0}, {290, 80}), TextAlign::Left);
    item.countText = addLabel(row, "", TextSize, At(Anchor::Right, {-120, 0}, {180, 80}), TextAlign::Right);
    return item;
}

void BuildRivalRow(SceneObject& row) {
    row.Add<UiRect>(Centered({}, RowSize));
    Kit::Plate(row, Palette::PaperShade, {}, 28);
    RankItem& item = AddRankItem(row, Kit::Prose);
    item.sortText->color = Palette::Purple.edge;
    // A number that is too long shrinks rather than breaks.
    for (const Ref<Label>& label : {item.sortText, item.nameText, item.countText})
        label->format.wraps = false;
}

RankItem& AddPlayerRow(SceneObject& parent) {
    UiImage& slab = Kit::Slab(parent, Palette::Yellow, Inset({.top = -6, .bottom = 6}), 28);
    RankItem& item = AddRankItem(slab.object, Kit::Text);
    item.isPlayer = true;
    item.flagIcon->sprite = Sprite("crown");
    item.nameText->text = "我";
    // Added up front but disabled, so the item has a valid outline that can be enabled later.
    item.outline = slab.object.Add<Outline>(Palette::Orange.edge, 6.0f);
    item.outline->SetEnabled(false);
    return item;
}

}  // namespace

Leaderboard& AddLeaderboard(SceneObject& sheet) {
    const auto [content, area] = AddEndingLayout(sheet, "Leaderboard", Palette::Triumph);
    auto& board = content.Add<Leaderboard>();
    board.container = Shared().rankContainer;
    board.sampleRankItem = Template("RankItem", BuildRivalRow);

    AddShowcase(area, {0, 570}, 440, Spotlight::Festive);
    const float tableHeight = VisibleRows * Leaderboard::RowSpacing;
    // The extra 170 leaves room around the rows. As the table sits 35 below the centre, 85 + 35 =
    // 120 of it is above, where the title goes, and 85 - 35 = 50 below.
    UiImage& card = Kit::Card(area, Centered({0, -190}, {900, tableHeight + 170}));
    Kit::Title(card, "排行榜", Palette::Blue);

    SceneObject& table = Kit::Group(card, "Table", Row(Anchor::Center, -35, tableHeight));
    SceneObject& window = Kit::Group(table, "Window");
    UiRect::Of(window).clipsChildren = true;
    // Lowering the origin by PlayerRowHeight brings a row at that height in the container to the
    // middle of the table, where the player's row is centred.
    SceneObject& origin = Kit::Group(window, "Origin", Centered({0, -PlayerRowHeight}, {}));
    board.baseContent = UiRect::Of(Kit::Group(origin, "Rows", Centered({}, {})));

    board.playerFX = Kit::Group(table, "PlayerFX");
    board.playerFX->SetActive(false);
    Kit::ConfettiBurst(*board.playerFX);
    SceneObject& player = Kit::Group(table, "Player", Centered({}, RowSize));
    board.playerContent = player.transform;
    board.playerRankItem = AddPlayerRow(player);

    Label& skipText = Kit::Text(area, "点击继续", 58, Centered({0, -775}, {600, 100}));
    Kit::Pulse(skipText);
    skipText.object.SetActive(false);
    board.skipText = skipText.object;
    Button& skip = Kit::TapArea(content, "leaderboard.skip");
    skip.onClick.Add(board, &Leaderboard::SkipButtonClicked);
    // During the climb a tap only shortens the wait at its end, and the climb outlasts the hold.
    skip.isHeldWithScreen = false;
    return board;
}

}  // namespace Cascade
