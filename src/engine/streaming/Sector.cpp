/*
 * Takes a chunk's scene through Unloaded, Loading, Loaded and Unloading. Hold and Release only
 * change the holder count; OnFrame compares it with the state and makes at most one transition a
 * frame, by way of enter, which raises StateChanged. `request` is set before the state leaves
 * Unloaded, so the other steps can use it unchecked.
 */
#include "engine/streaming/Sector.h"

namespace engine {

void Sector::Describe(Fields<Sector>& fields)
{
    fields.Required("bounds", &Sector::bounds);
}

bool Sector::IsFrozen() const
{
    const StreamingChunk* chunk = FindComponent<StreamingChunk>();
    return chunk && !chunk->IsLoaded();
}

void StreamingChunk::Describe(Fields<StreamingChunk>& fields)
{
    fields.Required("scene", &StreamingChunk::scene);
}

Status StreamingChunk::Validate() const
{
    // GetSector dereferences what it finds, so it relies on this.
    if (!FindComponent<Sector>())
        return Fail("a chunk needs a Sector on its object");
    if (!Use<Scenes>().Exists(scene))
        return Fail("there is no scene named \"{}\"", scene);
    return {};
}

float StreamingChunk::LoadProgress() const
{
    constexpr float JustBegun = 0.01f;
    // Clamped to between 0.01 and 0.99, so that a request at 0 already shows as begun and one at 1
    // does not yet pass for loaded.
    if (state == ChunkState::Loading)
        return Clamp(request->progress, JustBegun, 1 - JustBegun);
    return IsLoaded() ? 1 : 0;
}

void StreamingChunk::Hold(Pace pace)
{
    // The first holder sets the pace afresh, and later ones can only bring it to a lower value of
    // Pace. It is read when loading starts, so a Hold after that does not alter the load.
    loadPace = holders++ == 0 ? pace : std::min(loadPace, pace);
}

void StreamingChunk::Release()
{
    Assert(holders-- > 0, "a chunk was released more often than it was held");
}

void StreamingChunk::OnFrame()
{
    const bool wanted = holders > 0;
    if (state == ChunkState::Unloaded && wanted) {
        request = Use<Scenes>().Load(scene, LoadMode::Add, loadPace);
        enter(ChunkState::Loading);
    } else if (state == ChunkState::Loading && request->done) {
        enter(ChunkState::Loaded);
    } else if (state == ChunkState::Unloading) {
        // The scene goes in a later frame than the one that announced Unloading. A Hold in between
        // does not stop this; the chunk then loads again from Unloaded.
        dropScene();
        enter(ChunkState::Unloaded);
    } else if (state != ChunkState::Unloaded && !wanted) {
        // Nobody waits for a chunk to go, so it stays whole while its going is readied at a gentle pace.
        if (state != ChunkState::Loaded || Use<Scenes>().PrepareUnload(scene, Pace::Gentle))
            enter(ChunkState::Unloading);
    }
}

void StreamingChunk::OnDestroy()
{
    if (state != ChunkState::Unloaded)
        dropScene();
}

void StreamingChunk::enter(ChunkState next)
{
    // Set before the event, so that a handler that asks for State gets the new one.
    state = next;
    StateChanged.Raise(*this, next);
}

void StreamingChunk::dropScene()
{
    Use<Scenes>().Cancel(*request);
    // A chunk whose scene failed still reaches Loaded, but it has no scene to unload.
    if (request->status)
        Use<Scenes>().UnloadNow(scene);
}

} // namespace engine
