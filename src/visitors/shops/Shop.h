#pragma once

#include "visitors/shops/ProductDefinition.h"

class IShopProductDefinitions {
public:
    virtual ~IShopProductDefinitions() = default;
    /// Templates.
    virtual const engine::Refs<ProductDefinition>& PossibleProducts() const = 0;
};

/// What the shop on its object sells.
class ShopProductDefinitions : public engine::Component, public IShopProductDefinitions {
public:
    static void Describe(engine::Fields<ShopProductDefinitions>& fields);

    const engine::Refs<ProductDefinition>& PossibleProducts() const override { return products; }

private:
    engine::Refs<ProductDefinition> products;
};

class IShopVendorReference {
public:
    virtual ~IShopVendorReference() = default;
    virtual engine::Object* Vendor() const = 0;
};

/// Puts one of several vendors behind the counter of the shop on its object, when it starts.
class ShopVendorManager : public engine::Component, public IShopVendorReference {
public:
    static void Describe(engine::Fields<ShopVendorManager>& fields);

    engine::Object* Vendor() const override { return vendor; }

protected:
    void OnStart() override;

private:
    engine::Refs<engine::Object> possibleVendors;
    engine::Ref<engine::Transform> vendorPosition;
    /// What content puts here is a placeholder, and is replaced.
    engine::Ref<engine::Object> vendor;
};
