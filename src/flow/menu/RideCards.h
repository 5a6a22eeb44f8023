#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "flow/rides/RideTicketData.h"

/// A ride's picture and name in the carousel. The LayoutElement beside it gives its width.
class RideCard : public engine::Component {
public:
    static void Describe(engine::Fields<RideCard>& fields);
    engine::Status Validate() const override;

    const RideTicket& Ticket() const { return rideTicketData; }
    float PreferredWidth() const { return FindComponent<engine::ui::LayoutElement>()->PreferredWidth(); }

    void SetRide(RideTicket ticket);
    void SetColor(engine::Color color);
    void Refresh();
    /// Moves the contents out to the left; the later the card, the further.
    void HideAt(int index);
    void DoSpawnAnimation();
    /// Opens the ride's popup, which counts as playing it.
    void GoToRide();

private:
    /// The part that slides in.
    engine::Ref<engine::ui::Rect> contents;
    engine::Ref<engine::ui::Text> nameField;
    engine::Ref<engine::ui::Image> imageField;
    engine::Ref<engine::ui::Image> maskImageField;
    engine::Ref<engine::ui::Image> backgroundField;
    engine::Color cardColor = engine::Color::White;
    engine::Refs<engine::ui::Text> textToColor;
    float tweenDuration = 0.5f;
    engine::Ease tweenEase = engine::Ease::OutCubic;

    RideTicket rideTicketData;
};

/// The carousel, the ride played last first. It is built anew each time it is enabled.
class RideCardGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<RideCardGenerator>& fields);

    void LoadRides(bool withAnimation);
    void GenerateCards(const std::vector<RideTicket>& tickets, bool withAnimation);
    void Cleanup();

    /// Scrolls to a card; with padding, one card further.
    void JumpToCard(const RideCard& card, bool addPadding);
    void JumpToCardFromReference(const RideTicket& ticket);
    void HandleMyRidesPressed();
    /// Takes the ticket that is selected in the ticket list as if its card had been chosen.
    void GoToSelectedTicket();

protected:
    void OnEnable() override { LoadRides(true); }

private:
    RideCard* cardOf(const RideTicket& ticket) const;
    void spawnNext();

    std::shared_ptr<const RideTicketDataPackage> rides;
    engine::Ref<RideCard> cardTemplate;
    engine::Ref<engine::ui::LayoutGroup> container;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    /// Seconds of real time.
    float delayBetweenTweens = 0.08f;

    engine::Refs<RideCard> spawnedCards;
    int spawningIndex = 0;
    engine::Tween nextSpawn;
};
