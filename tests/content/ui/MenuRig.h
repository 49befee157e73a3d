/*
 * Steps a whole game world by hand for the menu tests. Start loads the boot scene and waits for
 * the main menu; Tap and Press feed the headless input and run the frames in which it is handled,
 * so time passes only when a test asks for it. Analytics events go to the recording service, which
 * passes them to Record, and that stores them in reports with the level and scene of that moment.
 * A test calls Start before it uses navigator, which is null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "content/MainMenuScene.h"
#include "engine/AnalyticsService.h"
#include "engine/HeadlessInput.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace contenttest {

// The main menu on a phone with the whole game behind it, played with a headless
// finger, and an analytics service that is ready at once and keeps every report
// with the level that was current when it came.
class MenuRig : public ::testing::Test {
protected:
    // A group and level of -1 mean that there was no level list when the report came.
    struct Report {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
        int currentGroup = -1;
        int currentLevel = -1;
        std::string activeScene;
    };

    class RecordingService : public engine::AnalyticsService {
    public:
        explicit RecordingService(MenuRig& rig) : _rig(rig) {}
        std::shared_future<engine::AnalyticsStatus> CheckDependencies() override {
            // The promise is fulfilled before its future is handed out, so a caller that waits on
            // it goes on at once.
            std::promise<engine::AnalyticsStatus> ready;
            ready.set_value({true, "available"});
            return ready.get_future().share();
        }
        void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override {
            // The name and parameters arrive as views, so they are copied into the report, which
            // is read long after the call.
            _rig.Record(std::string(name), {parameters.begin(), parameters.end()});
        }
        void SetUserProperty(std::string_view name, std::string_view value) override {
            // A property becomes a report too, with its name and value as the one parameter, so it
            // keeps its place among the events.
            _rig.Record("user_property", {{std::string(name), std::string(value)}});
        }

    private:
        MenuRig& _rig;
    };

    explicit MenuRig(const std::string& name) : rig(name) {
        rig.world.SetInputBackend(&input);
        rig.world.Service<engine::Screen>().SetSize(540, 960);
    }

    void Record(std::string name, std::vector<engine::AnalyticsParameter> parameters) {
        auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
        reports.push_back({std::move(name), std::move(parameters), levels ? levels->GetCurrentEnemyGroupId() : -1,
                           levels ? levels->GetCurrentEnemyId() : -1, rig.world.Scenes().ActiveName()});
    }

    // Boots into the main menu and lets its first frames run.
    void Start() {
        // The boot scene moves on to the main menu by itself within these three frames, and the
        // check below holds it to that.
        rig.world.Scenes().LoadNow(content::BootScene::Name);
        Frames(3);
        ASSERT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
        navigator = Find<ui::screens::menu::MainMenuNavigator>();
        ASSERT_TRUE(navigator);
    }
    void Frames(int count) {
        // The step is fixed, so 30 frames are half a second of game time however fast the test
        // runs.
        for (int i = 0; i < count; ++i) rig.world.Step(1.0f / 60);
    }
    // Goes through the roots in order and returns the first match, hidden objects included, or
    // null if there is none.
    template <class T>
    T* Find() {
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (auto& root : rig.world.Scenes().Active().Roots())
            for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
        return found;
    }
    // Looks at the object itself, then depth first through its children. The first match wins, and
    // null means no such name.
    static engine::SceneObject* Named(engine::SceneObject& object, const std::string& name) {
        if (object.name == name) return &object;
        for (auto& child : object.Children())
            if (auto* found = Named(*child, name)) return found;
        return nullptr;
    }
    engine::Vec2 Centre(engine::SceneObject& element) {
        // Lay out first, so the rectangle fits what has just been moved or shown rather than the
        // last frame.
        engine::ui::Canvas::LayoutAll(rig.world);
        return element.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    }
    // Down one frame, up the next, in the middle of the element as it is drawn.
    void Tap(engine::SceneObject& element) {
        input.TouchDown(1, Centre(element));
        Frames(1);
        input.TouchUp(1);
        Frames(1);
    }
    void Press(engine::Key key) {
        input.PressKey(key);
        Frames(1);
        input.ReleaseKey(key);
        Frames(1);
    }

    ContentRig rig;
    engine::HeadlessInput input;
    std::vector<Report> reports;
    // Declared after rig and reports, so it is destroyed before them, while everything Record uses
    // still exists.
    engine::ScopedAnalyticsService installed{std::make_shared<RecordingService>(*this)};
    ui::screens::menu::MainMenuNavigator* navigator = nullptr;
};

}  // namespace contenttest
