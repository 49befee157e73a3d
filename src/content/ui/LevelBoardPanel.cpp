#include "content/ui/LevelBoardPanel.h"

#include <algorithm>
#include <string>

#include "content/Chapters.h"
#include "content/SoundClips.h"
#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/TemplateStore.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemiesDataInitializer.h"
#include "game/enemy/common/enemiesList/EnemiesGroupItem.h"
#include "game/enemy/common/enemiesList/EnemyItem.h"
#include "game/ui/MenuTable.h"
#include "game/ui/screens/game/EnemyPreviewImage.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"
#include "game/ui/widgets/EnemyNameText.h"
#include "game/ui/widgets/ShakeOnClick.h"
#include "game/ui/widgets/SoundedUIElement.h"

namespace content::ui {

namespace {

using engine::SceneObject;
using enemy::common::enemiesList::EnemiesGroupItem;
using enemy::common::enemiesList::EnemyItem;

using ::ui::MenuTable;

// The night behind the board, a little lighter than the arena's.
constexpr engine::Color Night{0.06f, 0.05f, 0.16f, 1};
constexpr engine::Color Gold{1, 0.84f, 0.5f, 1};
// A held portrait darkens towards the arena's violet.
constexpr engine::Color PressTint{0.68f, 0.62f, 0.86f, 1};

// A chapter card and the gap between two.
constexpr Vec2 BoardCardSize{960, 600};
constexpr float CardGap = 56;
// Room round the cards.
constexpr float ContentPadding = 40;
// Level portraits, side by side.
constexpr float PortraitSize = 250;
constexpr float PortraitSpacing = 300;
// Previews are drawn small (100 px); a portrait shows them this much larger.
constexpr float BoardPreviewZoom = 1.7f;
// The header with the title and the back button.
constexpr float HeaderHeight = 270;

// Over the portrait of an open, won level: its best win to watch, and a button for each of the
// boss's phases to practise, in rows of four.
void BuildDetails(EnemyItem& item, int phases) {
    // A tap between the buttons still chooses the level.
    auto& veil = Picture(item.Object(), "Details", "ui_veil_round", Centre, {}, {PortraitSize - 24, PortraitSize - 24});
    veil.color = {Night.r, Night.g, Night.b, 0.86f};
    SceneObject& details = veil.Object();
    item.details = details;
    // A round play button with its words under it: the words are too long for a pill this small.
    auto& watch = IconButton(details, "Watch", "icon_play", Centre, {0, 72}, 64);
    auto& watchWords = Label(watch.Object(), "Words", "watch_best_win", Centre, {0, -48}, {216, 30}, 22);
    watchWords.color = Parchment;
    item.watchButton = watch;
    auto& title = Label(details, "PracticeTitle", "practice", Centre, {0, -26}, {216, 34}, 26);
    title.color = Gold;
    constexpr int PerRow = 4;
    constexpr float PhaseButton = 50, PhaseSpacing = 58;
    for (int phase = 0; phase < phases; ++phase) {
        const int row = phase / PerRow;
        const int inRow = std::min(PerRow, phases - row * PerRow);
        const float x = PhaseSpacing * (static_cast<float>(phase % PerRow) - static_cast<float>(inRow - 1) / 2);
        auto& button = IconButton(details, "Phase", "", Centre, {x, -72 - 58 * static_cast<float>(row)}, PhaseButton);
        // The phase's number in place of an icon.
        for (const auto& child : button.Object().Children())
            if (child->name == "Icon") child->SetActive(false);
        auto& number = Label(button.Object(), "Number", "", Centre, {0, 1}, {PhaseButton, PhaseButton}, 28);
        number.entry.clear();
        number.text = std::to_string(phase + 1);
        item.practiceButtons.emplace_back(button);
    }
}

EnemyItem& BuildLevel(SceneObject& levels, ::ui::screens::menu::SelectLevelScreen& screen,
                      const engine::Ref<SceneObject>& boss, float x, int phases) {
    auto& rect = Element(levels, "Level", Centre, {x, 42}, {PortraitSize, PortraitSize});
    auto& face = rect.Object().AddComponent<engine::ui::Image>();
    face.sprite = engine::Sprite{"board_level"};
    auto& item = rect.Object().AddComponent<EnemyItem>();
    item.targetGraphic = face;
    item.pressColor = PressTint;
    item.enemyTemplate = boss;
    auto& ring = Picture(rect.Object(), "Focus", "ui_focus_round", Centre, {}, {PortraitSize + 34, PortraitSize + 34});
    ring.Object().SetActive(false);
    item.focusFrame = ring.Object();

    auto& zoom = Element(rect.Object(), "PreviewZoom", Centre, {}, {100, 100});
    zoom.Object().GetTransform().SetLocalScale({BoardPreviewZoom, BoardPreviewZoom, 1});
    auto& icon = Picture(zoom.Object(), "Icon", "", Centre, {}, {100, 100});
    if (SceneObject* bossTemplate = boss.Get()) ::ui::screens::game::ShowEnemyPreview(icon, *bossTemplate, true);
    item.icon = icon;

    auto& badge = Picture(rect.Object(), "Badge", "badge_gold", Centre, {88, -84}, {118, 118});
    badge.Object().SetActive(false);
    item.winTypeImage = badge;
    item.winTypes = {engine::Sprite{"badge_bronze"}, engine::Sprite{"badge_silver"}, engine::Sprite{"badge_gold"}};
    auto& assisted = Picture(rect.Object(), "Assisted", "mark_assisted", Centre, {148, -36}, {60, 60});
    assisted.Object().SetActive(false);
    item.assistedMark = assisted.Object();

    // One size for every name, small enough for the longest in either language: the names of a
    // card never come out in different sizes.
    auto& name = Label(rect.Object(), "Name", "", Centre, {0, -172}, {300, 56}, 29);
    if (SceneObject* bossTemplate = boss.Get())
        name.Localised(::ui::widgets::EnemyNameText::Table, ::ui::widgets::EnemyNameText::EntryOf(bossTemplate->name));
    name.color = Parchment;
    auto& record = Label(rect.Object(), "Record", "", Centre, {0, -218}, {290, 40}, 28);
    record.entry.clear();
    record.bold = false;
    record.color = Gold;
    item.recordText = record;
    BuildDetails(item, phases);
    screen.Watch(item);
    // The board's author wires the press to the item's selection.
    engine::Ref<EnemyItem> owner = item;
    item.ObserveClick().Subscribe([owner, click = SoundClips::Get(SoundClips::Click)](rx::Unit) {
        ::ui::widgets::SoundedUIElement::PlaySound(click);
        if (owner) owner->OnClick();
    });
    return item;
}

// A chapter's card: its number and name on the banner, its bosses in a row, and the
// veil that closes it.
EnemiesGroupItem& BuildChapter(SceneObject& content, ::ui::screens::menu::SelectLevelScreen& screen,
                               engine::World& world, int chapter) {
    // Placed by the board's grid.
    auto& card = Picture(content, "Chapter", "board_chapter", Top, {}, BoardCardSize);
    auto& group = card.Object().AddComponent<EnemiesGroupItem>();
    auto& number = Label(card.Object(), "Number", "", Centre, {0, 258}, {600, 48}, 36);
    number.Localised(MenuTable, "chapter", {std::to_string(chapter + 1)});
    number.color = Gold;
    Label(card.Object(), "Name", "", Centre, {0, 200}, {760, 70}, 58)
        .Localised(MenuTable, "chapter_name_" + std::to_string(chapter));

    auto& levels = Element(card.Object(), "Levels", Centre, {0, -75}, {BoardCardSize.x, 450});
    group.itemsGroup = levels.Object();
    const auto& bosses = Chapters::Levels()[static_cast<std::size_t>(chapter)];
    const auto& phases = Chapters::PhaseCounts()[static_cast<std::size_t>(chapter)];
    float first = -PortraitSpacing * static_cast<float>(bosses.size() - 1) / 2;
    for (std::size_t i = 0; i < bosses.size(); ++i)
        BuildLevel(levels.Object(), screen, world.Templates().Get(bosses[i]), first + PortraitSpacing * static_cast<float>(i),
                   phases[i]);

    // Under the banner, so a closed chapter still shows its name; it takes every touch on its levels.
    auto& cover = Picture(card.Object(), "Cover", "board_cover", Centre, {0, -75}, {BoardCardSize.x, 450});
    cover.raycastTarget = true;
    auto& lock = Picture(cover.Object(), "Lock", "board_lock", Centre, {0, 62}, {128, 152});
    // Pressed, the lock shakes its head.
    auto& shake = cover.Object().AddComponent<::ui::widgets::ShakeOnClick>();
    shake.target = *lock.Rect();
    shake.onClick = SoundClips::Get(SoundClips::Click);
    // On a dark groove of its own, over the veiled names.
    auto& groove = Picture(cover.Object(), "HintGroove", "ui_switch_track", Centre, {0, -132}, {860, 132});
    auto& hint = Label(groove.Object(), "Hint", "", Centre, {0, 2}, {780, 100}, 36);
    hint.Localised(MenuTable, "chapter_locked");
    hint.wrap = true;
    hint.bold = false;
    hint.color = Parchment;
    group.block = cover.Object();
    return group;
}

}  // namespace

LevelBoardPanel::Parts LevelBoardPanel::Build(SceneObject& parent) {
    engine::World& world = parent.GetWorld();
    auto& root = Filling(parent, "SelectLevelScreen").Object();
    root.SetActive(false);
    root.AddComponent<engine::ui::CanvasGroup>();
    Filling(root, "Backdrop").Object().AddComponent<engine::ui::Image>().color = Night;
    Picture(root, "GlowTop", "ui_glow", Top, {0, -160}, {1500, 900}).color = {0.55f, 0.5f, 1, 0.35f};
    auto& screen = root.AddComponent<::ui::screens::menu::SelectLevelScreen>();

    auto& safe = engine::ui::CreateElement(root, "SafeArea");
    safe.fitsSafeArea = true;
    auto& ribbon = Picture(safe.Object(), "Ribbon", "ui_ribbon", Top, {0, -118}, {760, 190});
    Label(ribbon.Object(), "Title", "", Centre, {0, 18}, {540, 100}, 64).Localised(MenuTable, "levels_title");
    auto& back = IconButton(safe.Object(), "Back", "icon_back", TopLeft, {100, -110}, 140);
    screen.backButton = back;

    // The window the chapters scroll in, below the header.
    auto& view = engine::ui::CreateElement(safe.Object(), "Chapters");
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, -HeaderHeight};
    view.anchoredPosition = {0, -HeaderHeight / 2};
    view.Object().AddComponent<engine::ui::RectMask>();
    // Clear, but it takes the touches between the cards, so a drag there scrolls too.
    view.Object().AddComponent<engine::ui::Image>().color = {1, 1, 1, 0};
    auto& scroll = view.Object().AddComponent<engine::ui::ScrollRect>();

    // One column of chapters on a phone, two side by side in a landscape window.
    auto& content = engine::ui::CreateElement(view.Object(), "Content");
    content.Place(Top, {}, BoardCardSize);
    auto& grid = content.Object().AddComponent<engine::ui::GridLayout>();
    grid.cellSize = BoardCardSize;
    grid.spacing = {CardGap, CardGap};
    grid.padding = ContentPadding;
    grid.maxColumns = 2;
    grid.centresInParentHeight = true;
    scroll.content = content;

    auto& board = content.Object().AddComponent<battle::EnemiesDataInitializer>();
    board.enemiesWidget = content.Object();
    for (std::size_t g = 0; g < Chapters::Levels().size(); ++g)
        BuildChapter(content.Object(), screen, world, static_cast<int>(g));
    // What an editor would do when the board is authored: read its chapters from the hierarchy.
    board.RebuildFromHierarchy();
    if (!board.enemiesGroupItems.empty() && board.enemiesGroupItems[0] && !board.enemiesGroupItems[0]->items.empty())
        screen.firstSelected = board.enemiesGroupItems[0]->items[0].Get();
    return {root, screen, board, scroll, back};
}

}  // namespace content::ui
