/*
 * Small helpers that adjust a graphic or a layout element. One keeps copying a rectangle's size
 * into minimum sizes at each physics step, until an optional delay removes it. The other two set a
 * sprite or a text once at the start and then destroy themselves.
 */
#include "interface/hud/widgets/GraphicAids.h"

#include "engine/ui/graphics/Text.h"
#include "foundation/localization/Localization.h"

using namespace engine;

void SetLayoutElementWidthLikePanelSize::Describe(Fields<SetLayoutElementWidthLikePanelSize>& fields)
{
    using Self = SetLayoutElementWidthLikePanelSize;
    fields.Required("layoutElement", &Self::layoutElement);
    fields.Required("sourceRect", &Self::sourceRect);
    fields.Optional("margin", &Self::margin);
    fields.Optional("delayUntilDestruction", &Self::delayUntilDestruction);
}

void SetLayoutElementWidthLikePanelSize::OnStart()
{
    // Only the value -1 means no end; a delay of 0 counts as a real one.
    if (delayUntilDestruction != Never)
        DestroyAfter(*this, delayUntilDestruction);
}

void SetLayoutElementWidthLikePanelSize::OnPhysicsStep()
{
    if (!layoutElement || !sourceRect)
        return;
    // A source of 300 by 40 with a margin of 20 and 10 gives a minimum of 320 by 50.
    const Vector2 size = sourceRect->Size() + margin;
    layoutElement->SetMinWidth(size.x);
    layoutElement->SetMinHeight(size.y);
}

void MobileSpriteSwitch::Describe(Fields<MobileSpriteSwitch>& fields)
{
    fields.Required("mobileSprie", &MobileSpriteSwitch::mobileSprie);
}

void MobileSpriteSwitch::OnStart()
{
    if (auto* image = FindComponent<ui::Image>())
        image->SetSprite(mobileSprie);
    // Only this component goes; the image keeps its new sprite.
    Destroy(this);
}

void LocalizedText::Describe(Fields<LocalizedText>& fields)
{
    fields.Optional("key", &LocalizedText::key);
    fields.Optional("fallback", &LocalizedText::fallback);
}

void LocalizedText::OnStart()
{
    if (auto* myText = FindComponent<ui::Text>())
        myText->SetText(Localization::Instance().getString(key, fallback));
    Destroy(this);
}
