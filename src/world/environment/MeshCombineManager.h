#pragma once

#include "engine/render/MeshCombiner.h"

/// Merges the scenery below a combiner ten seconds after the start, when all of it has found its place.
class MeshCombineManager : public engine::Component {
public:
    static void Describe(engine::Fields<MeshCombineManager>& fields)
    {
        fields.Required("meshCombiner", &MeshCombineManager::meshCombiner);
    }

protected:
    void OnStart() override { StartRoutine(combineLater()); }

private:
    engine::Routine combineLater()
    {
        co_await engine::Seconds(10);
        if (meshCombiner)
            meshCombiner->CombineAll();
    }

    engine::Ref<engine::MeshCombiner> meshCombiner;
};
