#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/ui/canvas/Canvas.h"
#include "flow/menu/TicketList.h"

/// Shows pictures in turn. The new one goes on the right image and the one before on the left; the animator's
/// triggers "nextImage" and "reset" make the change.
class ImageSlideshow : public engine::Component {
public:
    static void Describe(engine::Fields<ImageSlideshow>& fields);

    /// From the first picture. An entry may be null.
    void StartSlideshow(std::vector<std::shared_ptr<engine::Sprite>> images);

private:
    engine::Routine play();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Image> leftImage;
    engine::Ref<engine::ui::Image> rightImage;
    /// Seconds.
    float imageDisplayTime = 3;

    std::vector<std::shared_ptr<engine::Sprite>> content;
    std::size_t currentIndex = 0;
};

/// The popup that presents one ride, and starts it.
class InfoPanel : public engine::Component {
public:
    static constexpr std::string_view playTextKey = "controlthisride";

    static void Describe(engine::Fields<InfoPanel>& fields);

    void OpenRide(RideTicket ride);
    void Close() { SetVisible(false); }
    void SetVisible(bool visible);
    bool IsVisible() const { return isVisible; }

    void OnButtonPress() { GoToRideScene(); }
    /// Ends the menu, and this with it.
    void GoToRideScene();

protected:
    void OnStart() override;

private:
    /// The backdrop, and the popup.
    engine::Ref<engine::ui::CanvasGroup> blackcanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> window;
    engine::Ref<RideTicketRepresentation> ticket;
    engine::Ref<ImageSlideshow> imageSlideshow;
    engine::Ref<engine::Object> contextObject;
    engine::Ref<engine::ui::Text> contextTextField;
    engine::Ref<engine::Object> playObject;
    float tweenDuration = 0.35f;
    engine::Ease tweenEaseIn = engine::Ease::OutBack;
    engine::Ease tweenEaseOut = engine::Ease::InQuad;

    RideTicket rideTicketData;
    bool isVisible = false;
};
