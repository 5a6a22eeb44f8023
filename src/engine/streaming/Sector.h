#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// A box of the level. With a StreamingChunk beside it, what stands in it is loaded only while some loader wants it.
class Sector : public Component {
public:
    static void Describe(Fields<Sector>& fields);

    Bounds WorldBounds() const { return bounds.Transformed(GetTransform().LocalToWorld()); }
    /// Metres from the point to the box; 0 inside it.
    float DistanceTo(Vector3 point) const { return Distance(WorldBounds().ClosestPoint(point), point); }
    /// True until its chunk is loaded. A sector without a chunk is never frozen.
    bool IsFrozen() const;

private:
    /// In the object's space.
    Bounds bounds;
};

enum class ChunkState { Unloaded, Loading, Loaded, Unloading };

/// The contents of the Sector on its object: a scene, authored in world space, that is added while anybody holds the
/// chunk and unloaded when the last lets go or the chunk is destroyed. A loaded scene that nobody holds stays a few
/// frames longer, while Scenes readies its going. A scene that fails counts as loaded and empty, so that nobody waits
/// for it for ever.
class StreamingChunk : public Component {
public:
    static void Describe(Fields<StreamingChunk>& fields);
    Status Validate() const override;

    Sector& GetSector() const { return *FindComponent<Sector>(); }
    ChunkState State() const { return state; }
    bool IsLoaded() const { return state == ChunkState::Loaded; }
    bool IsUnloaded() const { return state == ChunkState::Unloaded; }
    /// 0 while unloaded, above 0 from the moment loading begins, and 1 once loaded.
    float LoadProgress() const;

    /// Each Hold needs its Release. Both take effect in the chunk's next frame.
    void Hold(Pace pace);
    void Release();

    Event<StreamingChunk&, ChunkState> StateChanged;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void enter(ChunkState next);
    void dropScene();

    std::string scene;

    ChunkState state = ChunkState::Unloaded;
    std::shared_ptr<const SceneRequest> request;
    Pace loadPace = Pace::Gentle;
    int holders = 0;
};

} // namespace engine
