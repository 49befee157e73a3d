#pragma once

#include <filesystem>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
class Text;
}

namespace ui::screens::settings {

// The settings' "Export progress" and "Import progress": the grades, records and best
// wins written to one file, or such a file merged in, and a line saying what happened.
class ProgressTransfer : public engine::Cloneable<ProgressTransfer> {
public:
    engine::Ref<engine::ui::Button> exportButton;
    engine::Ref<engine::ui::Button> importButton;
    engine::Ref<engine::ui::Text> status;

    // RINGBOUND_PROGRESS_FILE, else ringbound-progress.json in the home folder, else in
    // the preferences folder: where a player finds the file to carry over.
    static std::filesystem::path TransferFile();

    void Export();
    void Import();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ImportFetched(engine::ui::Text* text);

    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace ui::screens::settings
