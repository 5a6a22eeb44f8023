/*
 * Turns component events into saves: requests raise a flag that is checked once per late frame,
 * and a single surviving component saves and closes when it is destroyed.
 */
#include "foundation/persistence/Savers.h"

#include "foundation/persistence/SaveFactory.h"
#include "foundation/persistence/SaveFileX.h"

namespace VLM::Pelmo {
namespace {

struct FinalSaver {
    engine::Ref<SaveAndCloseFileSystemOnDestroy> instance;
};

} // namespace

void BatchSaver::Describe(engine::Fields<BatchSaver>& fields)
{
    fields.Operation("RequestSave", &BatchSaver::RequestSave);
}

void BatchSaver::OnLateFrame()
{
    // The flag is cleared as it is read, so three requests in one frame give one write and the
    // next frame starts without any.
    if (std::exchange(saveRequested, false))
        SaveFactory::Save();
}

SaveAndCloseFileSystemOnDestroy* SaveAndCloseFileSystemOnDestroy::Instance()
{
    return engine::Use<FinalSaver>().instance;
}

void SaveAndCloseFileSystemOnDestroy::OnWake()
{
    if (Instance()) {
        engine::Destroy(this);
        return;
    }
    engine::Use<FinalSaver>().instance = this;
    engine::KeepAcrossScenes(*this);
}

void SaveAndCloseFileSystemOnDestroy::OnDestroy()
{
    // A duplicate that OnWake turned away ends here, so it neither saves nor closes the file still
    // in use.
    if (Instance() != this)
        return;
    SaveFactory::Save();
    // IPlayerPrefs has no Close, so the store is asked whether it can be closed. This comes after
    // the save, which still needs the file system.
    if (auto* closable = dynamic_cast<IClosableSaveFile*>(&SaveFactory::SaveFile()))
        closable->Close();
}

} // namespace VLM::Pelmo
