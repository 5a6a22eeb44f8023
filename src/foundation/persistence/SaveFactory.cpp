/*
 * Hands out a plain and an encrypting view of one store that lives in the engine's services, and
 * saves through the plain one.
 */
#include "foundation/persistence/SaveFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/persistence/CryptoDecorator.h"
#include "foundation/persistence/SaveFileX.h"

namespace VLM::Pelmo::SaveFactory {
namespace {

struct Stores {
    SaveFileX plain{"savegame/pelmo.sfx"};
    // Must stay below `plain`: members are constructed in order of declaration, and this one takes
    // the other.
    CryptoDecorator crypted{plain};
};

} // namespace

IPlayerPrefs& SaveFile()
{
    return engine::Use<Stores>().plain;
}

IPlayerPrefs& CryptedSaveFile()
{
    return engine::Use<Stores>().crypted;
}

void Save()
{
    if (const engine::Status saved = SaveFile().Save(); !saved)
        engine::Log::Error("Progress cannot be saved: {}", saved.Message());
}

} // namespace VLM::Pelmo::SaveFactory
