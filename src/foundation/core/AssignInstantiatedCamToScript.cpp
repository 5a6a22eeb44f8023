/*
 * Walks another component's fields by type and overwrites each camera reference, even one already
 * set.
 */
#include "foundation/core/AssignInstantiatedCamToScript.h"

#include "engine/render/Camera.h"

using namespace engine;

void AssignInstantiatedCamToScript::Describe(Fields<AssignInstantiatedCamToScript>& fields)
{
    fields.Required("script", &AssignInstantiatedCamToScript::script);
}

void AssignInstantiatedCamToScript::OnWake()
{
    if (Camera* camera = FindInChildren<Camera>(); camera && script) {
        ForEachField(*script, [camera](const FieldAccess& field) {
            if (auto* reference = field.As<Ref<Camera>>())
                *reference = camera;
        });
        // Called once after all fields are filled, so the component sees the complete set.
        script->OnFieldChanged();
    }
    Destroy(this);
}
