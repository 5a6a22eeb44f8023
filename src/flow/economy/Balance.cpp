/*
 * Holds the player's points, writes each change to the encrypted save file and announces it, and
 * keeps a text in step with them. Changes pass through SetAmount, which stores first and raises
 * the event last, so subscribers hear of an amount that has already been handed to the save file.
 */
#include "flow/economy/Balance.h"

#include "engine/scene/Search.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/persistence/SaveFactory.h"

using namespace engine;
namespace SaveFactory = VLM::Pelmo::SaveFactory;

void AbstractBalance::SetAmount(float value)
{
    _amount = value;
    saveBalanceImpl(_amount);
    OnBalanceChanged.Raise(_amount);
}

void AbstractBalance::AddEarnings(float earnings)
{
    SetAmount(_amount + earnings);
    saveBalanceImpl(_amount);
}

PointsBalance& PointsBalance::Instance()
{
    PointsBalance* existing = FindLoaded<PointsBalance>();
    return existing ? *existing : CreateObject("[PointsBalance]").Add<PointsBalance>();
}

float PointsBalance::loadSavegameEarnings() const
{
    // Without a stored value this gives 100. Waking adds it to an amount of 0, so a new player
    // starts with 100 points.
    return SaveFactory::CryptedSaveFile().GetFloat(balanceKey(), static_cast<float>(initialBalance()));
}

void PointsBalance::saveBalanceImpl(float value)
{
    SaveFactory::CryptedSaveFile().SetFloat(balanceKey(), value);
    SaveFactory::Save();
}

Status PointBalanceText::Validate() const
{
    if (!FindComponent<ui::Text>())
        return Fail("needs a Text beside it");
    return {};
}

void PointBalanceText::OnEnable()
{
    balance = PointsBalance::Instance();
    balance->OnBalanceChanged.Subscribe(this, &PointBalanceText::show);
    // The event tells of changes alone, so the present amount has to be shown once by hand.
    show(balance->Amount());
}

void PointBalanceText::OnDisable()
{
    // The balance goes with its scene and may be gone before this text.
    if (balance)
        balance->OnBalanceChanged.Unsubscribe(this);
}

// Cuts towards zero instead of rounding: 99.9 shows as 99, so the text never promises a point that
// is not there yet.
void PointBalanceText::show(float points)
{
    // Adding zero turns the -0 of a small debt into 0.
    FindComponent<ui::Text>()->SetText(fmt::format("{:.0f}", std::trunc(points) + 0.0f));
}
