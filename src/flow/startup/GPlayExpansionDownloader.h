#pragma once

#include "engine/ui/graphics/Text.h"

#include <filesystem>

/// In the first scene: sees to it that the game's large data is there, and goes on to the intro.
class GPlayExpansionDownloader : public engine::Component {
public:
    static void Describe(engine::Fields<GPlayExpansionDownloader>& fields);

protected:
    void OnStart() override;

private:
    engine::Routine awaitDownload();

    /// The status line.
    engine::Ref<engine::ui::Text> text;

    std::filesystem::path expPath;
    bool downloadStarted = false;
};
