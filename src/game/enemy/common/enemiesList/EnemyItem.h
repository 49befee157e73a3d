#pragma once

#include <vector>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "game/enemy/common/enemiesList/WinType.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Image;
class Text;
}

namespace enemy::common::enemiesList {

// One level of the level board: the boss's icon, the badge of its best grade, and
// the press that starts it. A button, so the focus of keys and pads reaches it; its
// click is wired to OnClick by the board's author. Opened (while it has the focus or the
// pointer over it, or after a long press, as a phone has no hover) it shows the level's
// records and, on a won level, the buttons that watch its best win and practise a phase.
// What it is asked goes to its screen as a request.
class EnemyItem : public engine::Cloneable<EnemyItem, engine::ui::Button> {
public:
    // A finger held this long opens the item instead of choosing the level.
    static constexpr double LongPressInSec = 0.5;

    struct Request {
        enum class Kind { Fight, Practice, WatchBestWin, Opened };
        Kind kind = Kind::Fight;
        int groupId = 0;
        int enemyId = 0;
        WinType winType = WinType::None;
        int phase = 0;  // of Practice: the boss's phase, 0 the first
    };

    // The icon's tint while a finger holds the item.
    engine::Color pressColor{0.72f, 0.7f, 0.85f, 1};
    // The chapter's and the level's index, set when the board is rebuilt from its hierarchy.
    int groupId = 0;
    int enemyId = 0;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> winTypeImage;
    // The badges of Bronze, Silver and Gold, in this order.
    std::vector<engine::Sprite> winTypes;
    // Beside the badge while the grade was won below full game speed (AssistedGrades).
    engine::Ref<engine::SceneObject> assistedMark;
    // The level's records in one line: its fastest win and its attempts. Shown while open.
    engine::Ref<engine::ui::Text> recordText;
    // Shown while a won level is open: the watch button (while there is a best win to watch,
    // BestWinWatch) and a practice button for each of the boss's phases, in order.
    engine::Ref<engine::SceneObject> details;
    engine::Ref<engine::ui::Button> watchButton;
    std::vector<engine::Ref<engine::ui::Button>> practiceButtons;
    // The boss of this level.
    engine::Ref<engine::SceneObject> enemyTemplate;

    // Shows the badge of a won level (none for None), with the assisted mark when its
    // grade is marked, and keeps the grade for the selection.
    void ShowWin(WinType winType);
    // The line of records, read from the store: empty for a level never fought.
    void ShowRecord();
    WinType ShownWin() const { return _winType; }
    void SetId(int group, int enemy);
    // Asks its screen to start the level; the release that ends a long press asks nothing.
    void OnClick();
    rx::Observable<Request> ObserveRequest() { return _requests->AsObservable(); }

    bool IsOpen() const;
    // Closes a long-pressed item (another one has opened).
    void Close();

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Ask(Request::Kind kind, int phase = 0);
    // The focus on the item or on one of its buttons, shown (keys in use).
    bool HasFocus() const;
    void ShowOpen(bool open);

    WinType _winType = WinType::None;
    double _pressedAt = -1;  // the unscaled time of a press still held
    bool _longPressed = false;
    bool _heldOpen = false;
    bool _shownOpen = false;
    engine::Fresh<rx::EventStream<Request>> _requests;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace enemy::common::enemiesList
