/*
 * Replaces a shared material by copies in two stages, linked by messages through the ride's hub.
 * The allocator first gives the part its own copy and posts the pair of old and new. Components
 * that follow the old material then switch to the new one and make a further copy for the
 * renderers below them. Later texture changes travel the same way, and each follower copies the
 * picture and sets its own offset.
 */
#include "customization/textures/MaterialAllocation.h"

#include "customization/textures/TexturablePart.h"
#include "foundation/core/MaterialExlusifier.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

MaterialHub* HubOf(const SceneItem& item)
{
    auto* hub = rides::Ride::RootOf(item).FindComponent<MaterialHub>();
    if (!hub)
        Log::Error("the ride of {} has no material hub", item.Path());
    return hub;
}

} // namespace

void TexturablePartMaterialAllocator::Describe(Fields<TexturablePartMaterialAllocator>& fields)
{
    fields.Required("searchArea", &TexturablePartMaterialAllocator::searchArea);
}

void TexturablePartMaterialAllocator::OnEnable()
{
    if (auto* part = FindComponent<TexturablePart>()) {
        // The material is read when the event comes, so after OnStart() the message carries the
        // ride's copy, which is the one the followers compare with.
        part->OnTextureChanged.Subscribe(this, [this, part] {
            if (MaterialHub* hub = HubOf(*this))
                hub->Hub().Post(MaterialMessage::SubstituteChanged{part->Material()});
        });
    }
}

void TexturablePartMaterialAllocator::OnStart()
{
    auto* part = FindComponent<TexturablePart>();
    if (!part || !searchArea)
        return Log::Error("{} has no texturable part, or no area to search", Path());

    // Held here because SetMaterial() replaces it in the part, while the message needs both
    // materials.
    const std::shared_ptr<Material> shared = part->Material();
    part->SetMaterial(MaterialExlusifier::ExlusiveInstanceInChildren(shared, *searchArea));
    if (MaterialHub* hub = HubOf(*this))
        hub->Hub().Post(MaterialMessage::Substituted{{shared, part->Material()}});
}

void TexturablePartMaterialAllocator::OnDisable()
{
    // Without this, each further enabling would add another subscription.
    if (auto* part = FindComponent<TexturablePart>())
        part->OnTextureChanged.Unsubscribe(this);
}

void ExclusiveMaterialOffsetBySlotInstanceNum::Describe(Fields<ExclusiveMaterialOffsetBySlotInstanceNum>& fields)
{
    fields.Required("originalMaterial", &ExclusiveMaterialOffsetBySlotInstanceNum::originalMaterial);
}

void ExclusiveMaterialOffsetBySlotInstanceNum::OnEnable()
{
    if (materialHub)
        return;
    if (!rides::Ride::AssociatedRide(*this))
        return Log::Error("No ride found? Are you running a test scene?");
    materialHub = HubOf(*this);
    if (!materialHub)
        return;
    MessageHub& hub = materialHub->Hub();
    hub.Connect<MaterialMessage::Substituted>(this, &ExclusiveMaterialOffsetBySlotInstanceNum::takeOwnCopy);
    hub.Connect<MaterialMessage::SubstituteChanged>(this, &ExclusiveMaterialOffsetBySlotInstanceNum::showQuarter);
}

void ExclusiveMaterialOffsetBySlotInstanceNum::takeOwnCopy(const MaterialMessage::Substituted& message)
{
    if (message.substitution.Original != originalMaterial)
        return;
    // From here on the ride's copy is the one to follow; otherwise showQuarter() would not
    // recognise the material in later messages.
    originalMaterial = message.substitution.Substitute;
    currentMaterial = MaterialExlusifier::ExlusiveInstanceInChildren(originalMaterial, *this);
}

void ExclusiveMaterialOffsetBySlotInstanceNum::showQuarter(const MaterialMessage::SubstituteChanged& message)
{
    const auto* part = FindInParents<AbstractPart>(Include::Inactive);
    if (message.material != originalMaterial || !currentMaterial || !part)
        return;
    currentMaterial->SetTexture("_MainTex", originalMaterial->GetTexture("_MainTex"));
    // Instance numbers start at 1: instance 1 gets offset 0, instance 2 gets 0.25 and instance 4
    // gets 0.75.
    currentMaterial->SetTextureOffset("_MainTex", {static_cast<float>(part->PartInstance() - 1) * 0.25f, 0});
}
