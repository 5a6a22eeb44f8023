#pragma once

#include "customization/parts/CustomizableAssemblyGroup.h"
#include "engine/geometry/Mesh.h"
#include "ride/registry/IBakeable.h"

/// Finds a mesh that is probably the same as another, by its counts of vertices and sub-meshes.
class MeshCache {
public:
    /// Logs the signature as a warning. The first mesh of a signature stays.
    void Cache(std::shared_ptr<engine::Mesh> mesh);
    /// Null when there is none.
    std::shared_ptr<engine::Mesh> Cached(const engine::Mesh& mesh) const;
    /// The counts of vertices, sub-meshes, normals, colours and UVs: "24_1_24_24_24".
    std::shared_ptr<engine::Mesh> Cached(const std::string& signature) const;

private:
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshCache;
};

/// Beside a running-light group: a note, for whoever prepares the ride, on where the group's colours are offered.
class RunningLightColorablePartGroupHinter : public engine::Component, public IBakeable {
public:
    static void Describe(engine::Fields<RunningLightColorablePartGroupHinter>& fields);

    CustomizableAssemblyGroup* AssemblyGroup() const { return assemblyGroup; }
    const std::string& PartNameAddition() const { return partNameAddition; }

private:
    engine::Ref<CustomizableAssemblyGroup> assemblyGroup;
    std::string partNameAddition;
};
