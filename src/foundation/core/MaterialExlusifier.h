#pragma once

#include "engine/render/Renderer.h"

/// Gives some renderers their own copy of a shared material, so that one ride can be recoloured without the others.
/// Both return the copy, also when no renderer uses it; no material gives none.
namespace MaterialExlusifier {

std::shared_ptr<engine::Material> ExlusiveInstanceForRenderers(std::shared_ptr<engine::Material> shared,
                                                               const engine::Refs<engine::Renderer>& renderers);

/// For the renderers on and below an object, inactive ones too.
std::shared_ptr<engine::Material> ExlusiveInstanceInChildren(std::shared_ptr<engine::Material> shared,
                                                             const engine::SceneItem& searchArea);

} // namespace MaterialExlusifier
