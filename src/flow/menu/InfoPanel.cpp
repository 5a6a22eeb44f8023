/*
 * Fills and shows the popup for one ride, and later starts that ride. OpenRide keeps the ticket,
 * loads its previews for the slideshow, fills the ticket view and lets SetVisible bring the popup
 * in; the button then hands the kept ticket to the level loader. Closing only hides the popup, so
 * the ticket is kept and the slideshow is not stopped.
 */
#include "flow/menu/InfoPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Search.h"
#include "flow/loading/LevelRequests.h"
#include "foundation/localization/Loca.h"

using namespace engine;

void ImageSlideshow::Describe(Fields<ImageSlideshow>& fields)
{
    fields.Required("animator", &ImageSlideshow::animator);
    fields.Required("leftImage", &ImageSlideshow::leftImage);
    fields.Required("rightImage", &ImageSlideshow::rightImage);
    fields.Optional("imageDisplayTime", &ImageSlideshow::imageDisplayTime);
}

void ImageSlideshow::StartSlideshow(std::vector<std::shared_ptr<Sprite>> images)
{
    // Ends an earlier play() first, since two loops would both advance currentIndex and change the
    // images.
    StopAllRoutines();
    currentIndex = 0;
    content = std::move(images);
    StartRoutine(play());
}

Routine ImageSlideshow::play()
{
    // An empty list clears the right image and ends the routine before the remainder by
    // content.size() could divide by zero.
    rightImage->SetSprite(content.empty() ? nullptr : content[currentIndex]);
    if (content.empty())
        co_return;
    animator->SetTrigger("reset");
    co_await NextFrame();
    for (;;) {
        co_await Seconds(imageDisplayTime);
        // Three pictures give 1, 2, 0, 1 and so on; a single one stays at 0 and follows itself.
        currentIndex = (currentIndex + 1) % content.size();
        // Must come before the right image is overwritten, as the left one takes over the picture
        // shown until now.
        leftImage->SetSprite(rightImage->GetSprite());
        rightImage->SetSprite(content[currentIndex]);
        animator->SetTrigger("nextImage");
    }
}

void InfoPanel::Describe(Fields<InfoPanel>& fields)
{
    fields.Required("blackcanvasGroup", &InfoPanel::blackcanvasGroup);
    fields.Required("canvasGroup", &InfoPanel::canvasGroup);
    fields.Required("window", &InfoPanel::window);
    fields.Required("ticket", &InfoPanel::ticket);
    fields.Required("imageSlideshow", &InfoPanel::imageSlideshow);
    fields.Required("contextObject", &InfoPanel::contextObject);
    fields.Required("contextTextField", &InfoPanel::contextTextField);
    fields.Required("playObject", &InfoPanel::playObject);
    fields.Optional("tweenDuration", &InfoPanel::tweenDuration);
    fields.Optional("tweenEaseIn", &InfoPanel::tweenEaseIn);
    fields.Optional("tweenEaseOut", &InfoPanel::tweenEaseOut);
    fields.Operation("OnButtonPress", &InfoPanel::OnButtonPress);
    fields.Operation("Close", &InfoPanel::Close);
}

void InfoPanel::OnStart()
{
    for (ui::CanvasGroup* group : {blackcanvasGroup.Get(), canvasGroup.Get()}) {
        group->SetAlpha(0);
        group->SetBlocksPointer(false);
        group->SetInteractable(false);
    }
    window->SetLocalScale(Vector3::Zero);
}

void InfoPanel::OpenRide(RideTicket ride)
{
    rideTicketData = std::move(ride);
    std::vector<std::shared_ptr<Sprite>> previews;
    // The size so far is also the next index. A picture that fails to load is added as null, so
    // the loop still ends.
    while (previews.size() < rideTicketData->PreviewImagePaths().size())
        previews.push_back(rideTicketData->LoadPreview(previews.size()));
    imageSlideshow->StartSlideshow(std::move(previews));
    ticket->ApplyRepresentation(rideTicketData);
    SetVisible(true);
    contextTextField->SetText(Loca::Get(playTextKey));
    playObject->SetActive(true);
    contextObject->SetActive(true);
}

void InfoPanel::SetVisible(bool visible)
{
    isVisible = visible;
    const Ease ease = visible ? tweenEaseIn : tweenEaseOut;
    const float shown = visible ? 1 : 0;
    for (ui::CanvasGroup* group : {blackcanvasGroup.Get(), canvasGroup.Get()}) {
        // A tween left from the opposite change would go on pulling the alpha to its old goal. The
        // input flags switch at once, not with the fade.
        KillTweens(*group);
        group->SetBlocksPointer(visible);
        group->SetInteractable(visible);
        // With 0.35 s the fade takes 0.175 s, while the window scales for the full time.
        TweenProperty(*group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, shown, tweenDuration / 2)
            .SetEase(ease);
    }
    KillTweens(*window);
    TweenScale(*window, Vector3::One * shown, tweenDuration).SetEase(ease);
}

void InfoPanel::GoToRideScene()
{
    auto* loader = FindLoaded<LevelLoadForButton>();
    if (!loader || !rideTicketData)
        return Log::Warning("{} has no ticket, or finds no LevelLoadForButton", Path());
    loader->LoadLevel(rideTicketData);
}
