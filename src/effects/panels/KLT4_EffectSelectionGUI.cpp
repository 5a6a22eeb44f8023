/*
 * Opens an option panel by activating its object and closes them all by deactivating them, while
 * one shared image shows the icon of the panel opened last. The image's own sprite is put aside on
 * opening and given back on closing, so both paths depend on that one slot.
 */
#include "effects/panels/KLT4_EffectSelectionGUI.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Search.h"
#include "engine/ui/graphics/Image.h"
#include "interface/hud/shell/GUIModeChooser.h"

using namespace engine;

void KLT4_AbstractEffectOptionsGUI::Describe(Fields<KLT4_AbstractEffectOptionsGUI>& fields)
{
    fields.Required("icon", &KLT4_AbstractEffectOptionsGUI::icon);
}

void KLT4_AbstractEffectOptionsGUI::OnWake()
{
    if (auto* modes = FindLoaded<GUIModeChooser>())
        modes->UIModeChanged.Subscribe(this, &KLT4_AbstractEffectOptionsGUI::OnUIModeChanged);
}

void KLT4_EffectSelectionGUI::Describe(Fields<KLT4_EffectSelectionGUI>& fields)
{
    fields.Optional("effectsIcon", &KLT4_EffectSelectionGUI::effectsIcon);
    fields.Operation("OpenOptions", &KLT4_EffectSelectionGUI::OpenOptions);
    fields.Operation("CloseOptions", &KLT4_EffectSelectionGUI::CloseOptions);
}

void KLT4_EffectSelectionGUI::OpenOptions(Ref<KLT4_AbstractEffectOptionsGUI> options)
{
    if (!options)
        return;
    options->Open();
    if (!effectsIcon)
        return;
    // Only the first opening since the last close saves the sprite. A second panel opened on top
    // would otherwise save the first panel's icon as the image's own.
    if (!ownSprite)
        ownSprite = effectsIcon->GetSprite();
    effectsIcon->SetSprite(options->Icon());
}

void KLT4_EffectSelectionGUI::CloseOptions()
{
    for (KLT4_AbstractEffectOptionsGUI* options : FindAllInChildren<KLT4_AbstractEffectOptionsGUI>())
        options->Close();
    // The exchange empties the slot, so a second close leaves the image alone and the next opening
    // saves the sprite afresh.
    if (effectsIcon && ownSprite)
        effectsIcon->SetSprite(*std::exchange(ownSprite, std::nullopt));
}
