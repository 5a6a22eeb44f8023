#pragma once

#include "engine/scene/Component.h"

namespace VLM::Pelmo {

/// Folds all of a frame's requests to save into one write, after that frame's normal work.
class BatchSaver : public engine::Component {
public:
    static void Describe(engine::Fields<BatchSaver>& fields);

    void RequestSave() { saveRequested = true; }

protected:
    void OnLateFrame() override;

private:
    bool saveRequested = false;
};

/// Saves and closes the save file when the game ends. The first one outlives the scenes; later ones remove themselves.
class SaveAndCloseFileSystemOnDestroy : public engine::Component {
public:
    /// Null until one has woken.
    static SaveAndCloseFileSystemOnDestroy* Instance();

protected:
    void OnWake() override;
    void OnDestroy() override;
};

} // namespace VLM::Pelmo
