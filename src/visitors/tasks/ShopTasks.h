#pragma once

#include "engine/behaviour/Task.h"
#include "engine/core/Log.h"

class FindShopVendorAgent : public engine::Task {
public:
    static void Describe(engine::Fields<FindShopVendorAgent>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable shopPOI;
    engine::ObjectVariable agentOut;
};

/// Sets "ordered" in a vendor's tree, waits until the vendor has cleared it again, and takes over what the vendor's
/// "transactionObject" holds, which may be nothing. It fails without such a vendor.
class OrderFromVendor : public engine::Task {
public:
    static void Describe(engine::Fields<OrderFromVendor>& fields);

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    template <class T>
    T* vendorVariable(std::string_view name) const;

    engine::ObjectVariable vendor;
    engine::ObjectVariable product;
};

/// For a vendor: makes one of the products of the shop that it stands in.
class ProduceRandomProduct : public engine::Task {
public:
    static void Describe(engine::Fields<ProduceRandomProduct>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable transactionObject;

    engine::Once complaint;
};

/// Has a product grow in the owner's hand, in place of whatever was there.
class PlaceProductInHand : public engine::Task {
public:
    static void Describe(engine::Fields<PlaceProductInHand>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable theObject;
};

class DropProduct : public engine::Task {
    void OnStart() override;
};
