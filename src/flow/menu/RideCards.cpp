/*
 * Builds the carousel of ride cards and leads from a card to the popup. LoadRides sorts the
 * tickets, GenerateCards replaces the old cards with new ones, and spawnNext slides them in one
 * after another through a chain of delayed calls. Choosing a card opens the InfoPanel and stamps
 * the play time, which the next LoadRides sorts by.
 */
#include "flow/menu/RideCards.h"

#include "engine/core/Lists.h"
#include "engine/scene/Search.h"
#include "flow/menu/InfoPanel.h"
#include "interface/hud/widgets/ScrollAids.h"

using namespace engine;

namespace {

Tween Slide(ui::Rect& rect, Vector2 to, float seconds)
{
    // A new slide replaces the one still running on this rect, so two never pull it to different
    // places.
    KillTweens(rect);
    return TweenProperty(rect, &ui::Rect::LocalPosition, &ui::Rect::SetLocalPosition, to, seconds);
}

} // namespace

void RideCard::Describe(Fields<RideCard>& fields)
{
    fields.Required("contents", &RideCard::contents);
    fields.Required("nameField", &RideCard::nameField);
    fields.Required("imageField", &RideCard::imageField);
    fields.Required("maskImageField", &RideCard::maskImageField);
    fields.Required("backgroundField", &RideCard::backgroundField);
    fields.Optional("cardColor", &RideCard::cardColor);
    fields.Optional("textToColor", &RideCard::textToColor);
    fields.Optional("tweenDuration", &RideCard::tweenDuration);
    fields.Optional("tweenEase", &RideCard::tweenEase);
    fields.Operation("GoToRide", &RideCard::GoToRide);
}

Status RideCard::Validate() const
{
    if (!FindComponent<ui::LayoutElement>())
        return Fail("needs a LayoutElement beside it");
    return {};
}

// The ticket must not be null. A ride without previews gets a null picture, and a colour set
// earlier through SetColor gives way to cardColor.
void RideCard::SetRide(RideTicket ticket)
{
    rideTicketData = std::move(ticket);
    imageField->SetSprite(rideTicketData->LoadPreview(0));
    nameField->SetText(rideTicketData->RideName());
    SetColor(cardColor);
}

void RideCard::SetColor(Color color)
{
    backgroundField->SetColor(color);
    maskImageField->SetColor(color);
    for (const Ref<ui::Text>& text : textToColor)
        text->SetColor(color);
}

void RideCard::Refresh()
{
    if (rideTicketData)
        SetRide(rideTicketData);
}

void RideCard::HideAt(int index)
{
    // At a width of 200 the first card's contents start at -400 and the second's at -600;
    // DoSpawnAnimation brings them back to zero.
    contents->SetLocalPosition({-static_cast<float>(index + 2) * PreferredWidth(), 0});
}

void RideCard::DoSpawnAnimation()
{
    Slide(*contents, {}, tweenDuration).SetEase(tweenEase);
}

void RideCard::GoToRide()
{
    auto* popup = FindLoaded<InfoPanel>();
    if (!popup || !rideTicketData)
        return Log::Warning("{} has no ticket, or no popup to show it in", Path());
    popup->OpenRide(rideTicketData);
    // Stamped only once the popup has been opened. The cards on screen keep their order until they
    // are built again.
    rideTicketData->SetLastPlayTime(RideTicketData::TicksNow());
}

void RideCardGenerator::Describe(Fields<RideCardGenerator>& fields)
{
    fields.Required("rides", &RideCardGenerator::rides);
    fields.Required("cardTemplate", &RideCardGenerator::cardTemplate);
    fields.Required("container", &RideCardGenerator::container);
    fields.Required("scrollRect", &RideCardGenerator::scrollRect);
    fields.Optional("delayBetweenTweens", &RideCardGenerator::delayBetweenTweens);
    fields.Operation("HandleMyRidesPressed", &RideCardGenerator::HandleMyRidesPressed);
    fields.Operation("GoToSelectedTicket", &RideCardGenerator::GoToSelectedTicket);
}

void RideCardGenerator::LoadRides(bool withAnimation)
{
    // A copy, because the package's own list is shared and const. Rides never played have time 0
    // and so come last, where the stable sort keeps them in the package's order.
    std::vector<RideTicket> tickets = rides->Rides();
    std::ranges::stable_sort(tickets, std::greater(), &RideTicketData::LastPlayTime);
    GenerateCards(tickets, withAnimation);
}

void RideCardGenerator::GenerateCards(const std::vector<RideTicket>& tickets, bool withAnimation)
{
    Cleanup();
    for (const RideTicket& ticket : tickets) {
        RideCard& card = *Instantiate(*cardTemplate, &container->GetTransform()).FindComponent<RideCard>();
        card.SetRide(ticket);
        // Counted before the card is added, so the first card has index 0.
        if (withAnimation)
            card.HideAt(Count(spawnedCards));
        spawnedCards.push_back(card);
    }
    if (withAnimation) {
        scrollRect->SetHorizontalPosition(0);
        spawnNext();
    }
}

void RideCardGenerator::Cleanup()
{
    for (Transform* child : container->GetTransform().Children())
        Destroy(child);
    // The list, the index and the pending call are reset together; a call left over from the old
    // cards would otherwise start sliding the new ones too early.
    spawnedCards.clear();
    spawningIndex = 0;
    nextSpawn.Kill();
}

void RideCardGenerator::JumpToCard(const RideCard& card, bool addPadding)
{
    float x = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*scrollRect, ui::RectOf(card)).x;
    // Takes off one card's width and the spacing: 200 and 20 move the goal a further 220 to the
    // left.
    if (addPadding)
        x -= cardTemplate->PreferredWidth() + container->Spacing();
    ui::Rect& content = scrollRect->Content();
    Slide(content, {x, content.LocalPosition().y}, 0.25f).SetEase(Ease::InOutSine);
}

void RideCardGenerator::JumpToCardFromReference(const RideTicket& ticket)
{
    if (const RideCard* card = cardOf(ticket))
        JumpToCard(*card, false);
}

void RideCardGenerator::HandleMyRidesPressed()
{
    if (!spawnedCards.empty())
        JumpToCard(*spawnedCards.front(), true);
}

void RideCardGenerator::GoToSelectedTicket()
{
    // Finds the list even while it is inactive. With no list or no selection the ticket is null,
    // which matches no card, so nothing happens.
    const auto* list = FindLoaded<TicketMenuConstructor>(Include::Inactive);
    const RideTicket ticket = list ? list->SelectedTicket() : nullptr;
    JumpToCardFromReference(ticket);
    if (RideCard* card = cardOf(ticket))
        card->GoToRide();
}

RideCard* RideCardGenerator::cardOf(const RideTicket& ticket) const
{
    // Compares pointers, not names: the ticket must be the same object that the card was given.
    const auto found = std::ranges::find_if(spawnedCards, [&](const auto& card) { return card->Ticket() == ticket; });
    return found == spawnedCards.end() ? nullptr : found->Get();
}

void RideCardGenerator::spawnNext()
{
    if (!IsIndex(spawnedCards, spawningIndex))
        return;
    // With a delay of 0.08 s the cards start at 0, 0.08 and 0.16 s, so their slides of 0.5 s
    // overlap. The chain ends when the index passes the last card.
    spawnedCards[spawningIndex++]->DoSpawnAnimation();
    nextSpawn = DelayedCall(this, delayBetweenTweens, [this] { spawnNext(); }).InRealTime();
}
