#pragma once

#include "engine/core/Prefetch.h"
#include "engine/render/Material.h"
#include "engine/render/Remembered.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawQueue;
class LodGroup;
struct View;

/// Base of all that shows in a camera's picture. It draws while it is enabled on an active object.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);
    ~Renderer() override;

    /// The shared material of a slot, or none.
    std::shared_ptr<Material> GetMaterial(int slot = 0) const;
    /// Adds empty slots where there are too few.
    void SetMaterial(std::shared_ptr<Material> shared, int slot = 0);
    /// A view that the setters spoil.
    MaterialSlots Materials() const { return materials.empty() && material ? MaterialSlots(&material, 1) : materials; }
    void SetMaterials(MaterialList list);
    /// Puts a copy that belongs to this renderer alone into the first slot, unless that is there already.
    std::shared_ptr<Material> OwnMaterial();

    /// Empty until one is set. The renderer keeps a copy.
    PropertyBlock GetPropertyBlock() const { return block ? *block : PropertyBlock{}; }
    void SetPropertyBlock(const PropertyBlock& values);

    /// A box in world space around all that it draws; empty when that is nothing.
    virtual Bounds WorldBounds() const = 0;
    /// The same, kept from the last call while neither the pose nor the box in its own space has changed.
    Bounds KeptWorldBounds() const;
    /// Whether any enabled camera has it in view right now, hidden behind other things or not. Nothing need be drawn.
    bool IsVisible() const;
    /// For loops over many renderers, ahead of KeptWorldBounds: brings the renderer into the caches, and then, some
    /// renderers later, once that is at hand, what it points to.
    void PrefetchOwn() const { Prefetch(static_cast<const Renderer&>(*this)); }
    void PrefetchLinked() const;
    /// Every renderer that is enabled on an active object, oldest first, as a search across scenes gives them.
    static std::span<Renderer* const> Running();
    /// False when its LodGroup shows another level in that view.
    bool HasDetailFor(const View& view) const;
    /// The same for the level that throws the object's shadow into that view.
    bool HasShadowDetailFor(const View& view) const;

    virtual void Enqueue(DrawQueue& queue, const Bounds& worldBounds) = 0;

    /// Only opaque and cut-out meshes cast any.
    bool castShadows = true;
    bool useReflectionProbes = true;

protected:
    /// A class that overrides these calls them too, or it drops out of Running.
    void OnEnable() override;
    void OnDisable() override;

    const PropertyBlock* blockOrNone() const { return block.get(); }
    /// For a renderer whose world bounds are a box in its own space moved by its pose, and grown by PoseMargin metres
    /// on every side: that box. Others give none, and their bounds are worked out on every call.
    virtual const Bounds* PoseBounds() const { return nullptr; }
    virtual float PoseMargin() const { return 0; }

private:
    friend class LodGroup;

    /// Stands for the list while that is empty.
    std::shared_ptr<Material> material;
    MaterialList materials;
    Ref<Material> ownMaterial;
    std::unique_ptr<PropertyBlock> block;
    Ref<LodGroup> lodGroup;
    /// A bit for each level that it belongs to.
    unsigned lodLevels = 0;

    struct KeptBounds {
        unsigned poseVersion;
        Bounds local;
        float margin;
        Bounds world;
    };
    mutable Remembered<KeptBounds> keptBounds;
};

} // namespace engine
