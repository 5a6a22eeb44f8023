/*
 * Enters the render classes in the registry, in three groups: assets, scene components and camera
 * effects.
 */
#include "engine/render/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Bulbs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Environment.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Sprite.h"

namespace engine {

// A new render class has to be added here as well. Renderer is not listed itself; MeshRenderer
// takes in its fields through `Inherit`.
void RegisterRenderClasses(ClassRegistry& classes)
{
    classes.Add<Texture, Sprite, Material, PostProfile>();
    classes.Add<Camera, Light, Atmosphere, ReflectionProbe, MeshRenderer, JointedRenderer, Bulbs, LodGroup,
                MeshCombiner>();
    classes.Add<PostProcessing, VolumetricLightEffect, ScreenReflectionEffect, AmbientOcclusionEffect, BloomEffect,
                ColorGradingEffect, AntialiasingEffect>();
}

} // namespace engine
