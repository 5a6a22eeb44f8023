#pragma once

#include "engine/scene/Component.h"

/// An amount that is read as the component wakes, and stored at every change.
class AbstractBalance : public engine::Component {
public:
    float Amount() const { return _amount; }
    void SetAmount(float value);
    /// A negative amount subtracts.
    void AddEarnings(float earnings);
    bool HasSufficientFundsFor(float amountToSpend) const { return amountToSpend <= _amount; }

    /// With the new amount.
    engine::Event<float> OnBalanceChanged;

protected:
    void OnWake() override { AddEarnings(loadSavegameEarnings()); }

    virtual float loadSavegameEarnings() const = 0;
    /// The amount while none is stored.
    virtual int initialBalance() const { return 0; }
    virtual std::string balanceName() const = 0;
    virtual void saveBalanceImpl(float value) = 0;

    std::string balanceKey() const { return "balance_" + balanceName(); }

private:
    float _amount = 0;
};

/// The player's points, kept encrypted in the save file.
class PointsBalance : public AbstractBalance {
public:
    /// Made on first use in the active scene, and made again from the save file once that scene is gone.
    static PointsBalance& Instance();

protected:
    float loadSavegameEarnings() const override;
    int initialBalance() const override { return 100; }
    std::string balanceName() const override { return "points"; }
    void saveBalanceImpl(float value) override;
};

/// Shows the whole points in the text beside it.
class PointBalanceText : public engine::Component {
public:
    engine::Status Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void show(float points);

    engine::Ref<PointsBalance> balance;
};
