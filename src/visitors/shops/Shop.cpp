/*
 * Holds the shop's product list and, when the shop starts, swaps the placeholder vendor for a
 * random one of the possible vendors.
 */
#include "visitors/shops/Shop.h"

#include "engine/core/Random.h"
#include "engine/render/LodGroup.h"
#include "world/environment/AssignLODS.h"

using namespace engine;

void ShopProductDefinitions::Describe(Fields<ShopProductDefinitions>& fields)
{
    fields.Required("products", &ShopProductDefinitions::products);
}

void ShopVendorManager::Describe(Fields<ShopVendorManager>& fields)
{
    fields.Required("possibleVendors", &ShopVendorManager::possibleVendors);
    fields.Required("vendorPosition", &ShopVendorManager::vendorPosition);
    fields.Optional("Vendor", &ShopVendorManager::vendor);
}

void ShopVendorManager::OnStart()
{
    // With nobody to choose from, the placeholder stays.
    if (possibleVendors.empty())
        return Log::Warning("{}: the shop has no vendor to choose from", Path());
    // The placeholder goes first, because the next line overwrites the reference to it.
    DestroyNow(vendor);
    vendor = Instantiate(*possibleVendors[Random::Index(possibleVendors.size())], vendorPosition);
    vendor->GetTransform().SetLocalPosition(Vector3::Zero);
    vendor->GetTransform().SetLocalRotation(Quaternion::Identity);
    if (auto* group = FindInParents<LodGroup>())
        AssignLODS::RefreshLODs(*group);
}
