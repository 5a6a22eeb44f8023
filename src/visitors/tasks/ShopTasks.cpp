/*
 * Carries a sale between two behaviour trees. The customer's tree finds a vendor and raises
 * "ordered" in the vendor's tree, the vendor's tree puts a new product into its own
 * "transactionObject", and the customer takes it from there into its hand. Those two variables are
 * the only link between the sides, so the product has to be in place before "ordered" goes back to
 * false.
 */
#include "visitors/tasks/ShopTasks.h"

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Random.h"
#include "visitors/poi/InteractionPOI.h"
#include "visitors/seats/CharacterAnimationInformation.h"
#include "visitors/shops/Shop.h"
#include "visitors/tasks/TaskHelpers.h"

using namespace engine;

namespace {

// Shares the animator's "holdType" with the product types that PlaceProductInHand writes, so no
// type may have this value.
constexpr int EmptyHands = -1;

void showHold(const Object& character, int holdType)
{
    if (auto* animator = character.FindComponent<Animator>())
        animator->SetInt("holdType", holdType);
}

} // namespace

void FindShopVendorAgent::Describe(Fields<FindShopVendorAgent>& fields)
{
    fields.Required("shopPOI", &FindShopVendorAgent::shopPOI);
    fields.Required("agentOut", &FindShopVendorAgent::agentOut);
}

void FindShopVendorAgent::OnStart()
{
    const auto* shop = ComponentOn<IShopVendorReference>(shopPOI);
    // An empty shopPOI leaves agentOut as it was, while an object without a vendor reference sets
    // it to null.
    if (shopPOI.Get())
        agentOut.Set(shop ? shop->Vendor() : nullptr);
}

void OrderFromVendor::Describe(Fields<OrderFromVendor>& fields)
{
    fields.Required("vendor", &OrderFromVendor::vendor);
    fields.Required("product", &OrderFromVendor::product);
}

template <class T>
T* OrderFromVendor::vendorVariable(std::string_view name) const
{
    auto* tree = ComponentOn<BehaviourRunner>(vendor);
    // The pointer leads into the vendor's own tree, so what is written through it is seen there.
    return tree ? tree->FindVariable<T>(name) : nullptr;
}

void OrderFromVendor::OnStart()
{
    if (bool* ordered = vendorVariable<bool>("ordered"))
        *ordered = true;
}

TaskStatus OrderFromVendor::OnUpdate()
{
    // Both are looked up again on each update, so a vendor variable that becomes empty during the
    // wait ends it with Failure.
    const bool* ordered = vendorVariable<bool>("ordered");
    auto* goods = vendorVariable<Ref<Object>>("transactionObject");
    if (!ordered || !goods)
        return TaskStatus::Failure;
    if (*ordered)
        return TaskStatus::Running;
    // Empties the vendor's variable while reading it, so that the next customer cannot receive the
    // same product.
    product.Set(std::exchange(*goods, nullptr));
    return TaskStatus::Success;
}

void ProduceRandomProduct::Describe(Fields<ProduceRandomProduct>& fields)
{
    fields.Required("transactionObject", &ProduceRandomProduct::transactionObject);
}

void ProduceRandomProduct::OnStart()
{
    const auto* shop = Owner().FindInParents<InteractionPOI>();
    const auto* range = shop ? shop->FindComponent<IShopProductDefinitions>() : nullptr;
    if (!range)
        return;
    // Without products the variable keeps what it held, so an earlier product is not cleared here.
    if (const Refs<ProductDefinition>& products = range->PossibleProducts(); !products.empty())
        transactionObject.Set(Instantiate(*products[Random::Index(products.size())]));
    else if (complaint.First())
        Log::Warning("{}: the shop has no product to sell", shop->Path());
}

void PlaceProductInHand::Describe(Fields<PlaceProductInHand>& fields)
{
    fields.Required("theObject", &PlaceProductInHand::theObject);
}

void PlaceProductInHand::OnStart()
{
    auto* product = ComponentOn<ProductDefinition>(theObject);
    auto* character = Owner().FindComponent<CharacterAnimationInformation>();
    if (!product || !character)
        return;
    Transform& body = product->GetTransform();
    character->ClearObjectInHand();
    character->PlaceObjectInHand(body, *product);

    // It may still be growing in the vendor's hand, and would stay at the size that it has reached.
    product->growth.Complete();
    KillTweens(body);
    // The target is the scale at this moment, so it must be read before the next line sets it to
    // zero; the other way round the product would grow towards zero.
    product->growth = TweenScale(body, body.LocalScale(), 2).SetEase(Ease::InOutBounce);
    body.SetLocalScale(Vector3::Zero);
    showHold(Owner(), static_cast<int>(product->Type()));
}

void DropProduct::OnStart()
{
    if (auto* character = Owner().FindComponent<CharacterAnimationInformation>())
        character->ClearObjectInHand();
    showHold(Owner(), EmptyHands);
}
