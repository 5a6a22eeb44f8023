/*
 * Builds a question from templates in the scene, shows it with a scale and a fade, and passes the
 * chosen index to the callback. Both kinds of question go through show(), which clears the old
 * buttons, stores the callback and clones new buttons; a click then ends in choose(). The two
 * tweens are made once and played forwards to open and backwards to close.
 */
#include "interface/hud/messages/FullscreenPopup.h"

#include "engine/core/Lists.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"
#include "interface/hud/Fades.h"

using namespace engine;

namespace {

constexpr std::string_view MessageText = "DescriptionText";
constexpr std::string_view PlainTemplate = "ButtonTemplate";
constexpr std::string_view InfoTemplate = "InfoActionButtonTemplate";
constexpr std::string_view WarningTemplate = "WarningActionButtonTemplate";

} // namespace

void FullscreenPopup::Describe(Fields<FullscreenPopup>& fields)
{
    fields.Required("searchArea", &FullscreenPopup::searchArea);
}

Status FullscreenPopup::Validate() const
{
    if (!searchArea->FindComponent<ui::Image>())
        return Fail("searchArea needs an image");
    // The code below dereferences these parts without a check. The message needs only a text, the
    // templates a button as well.
    for (const std::string_view name : {MessageText, PlainTemplate, InfoTemplate, WarningTemplate}) {
        const Transform* part = searchArea->GetTransform().FindDescendant(name);
        if (!part || !part->FindInChildren<ui::Text>() || (name != MessageText && !part->FindComponent<ui::Button>()))
            return Fail("searchArea lacks a proper {}", name);
    }
    return {};
}

void FullscreenPopup::ShowInfo(const std::string& message, const std::vector<std::string>& buttonNames,
                               Callback callback)
{
    show(message, buttonNames, std::move(callback), InfoTemplate);
}

void FullscreenPopup::ShowWarning(const std::string& message, const std::vector<std::string>& buttonNames,
                                  Callback callback)
{
    show(message, buttonNames, std::move(callback), WarningTemplate);
}

void FullscreenPopup::show(const std::string& message, const std::vector<std::string>& names, Callback callback,
                           std::string_view actionTemplate)
{
    // This returns before anything is touched, so a question that is already open stays, and the
    // new callback is dropped.
    if (names.empty())
        return Log::Error("a popup needs a button: {}", message);

    if (!popupOpenTween.IsAlive())
        createTweens();
    // Templates are only hidden, as they are cloned again below. Buttons without "Template" in
    // their name are left over from the last question and go for good.
    for (ui::Button* button : searchArea->FindAllInChildren<ui::Button>(Include::Inactive)) {
        button->GetObject().SetActive(false);
        if (button->Name().find("Template") == std::string::npos)
            Destroy(button->GetObject());
    }
    searchArea->GetObject().SetActive(true);
    answer = std::move(callback);
    setShown(true);

    searchArea->GetTransform().FindDescendant(MessageText)->FindInChildren<ui::Text>()->SetText(message);
    // The names Delete, Cancel and Help give the buttons Cancel (1), Help (2) and Delete (0): the
    // order on screen differs, but the index stays that of the list.
    for (int i = 1; i < Count(names); ++i)
        createButton(PlainTemplate, names[static_cast<std::size_t>(i)], i);
    createButton(actionTemplate, names.front(), 0);
}

void FullscreenPopup::createTweens()
{
    Transform& body = searchArea->GetTransform().Child(0);
    // The closed state is set first, so that playing backwards returns to a scale of zero and a
    // clear background.
    body.SetLocalScale({});
    popupOpenTween = TweenScale(body, Vector3::One, 0.5f).SetEase(Ease::InOutExpo).Keep();

    const Color color = background().GetColor();
    background().SetColor(color.WithAlpha(0));
    alphaTween = FadeColor(background(), color.WithAlpha(0.85f), 0.4f).Keep();
}

void FullscreenPopup::createButton(std::string_view templateName, const std::string& label, int index)
{
    const Transform& original = *searchArea->GetTransform().FindDescendant(templateName);
    Object& button = Instantiate(original, original.Parent());
    // The new name lacks "Template", so the next show() destroys this clone, and a search for the
    // template can't find it instead.
    button.SetName("Instance");
    button.FindInChildren<ui::Text>()->SetText(label);
    button.FindComponent<ui::Button>()->OnClick.Subscribe(this, [this, index] { choose(index); });
    // The clone comes from a template that show() has just deactivated, so it has to be switched
    // on.
    button.SetActive(true);
}

void FullscreenPopup::choose(int index)
{
    if (!asking)
        return;
    // The callback may destroy this popup, which the reference lets us notice afterwards.
    const Ref<FullscreenPopup> self = this;
    asking = false;
    // The answer is taken out before the call, so that a question asked from within can store its
    // own.
    if (const Callback callback = std::exchange(answer, {}))
        callback(index);
    // An answer may ask the next question, which must not vanish with this one.
    if (self && !asking)
        setShown(false);
}

void FullscreenPopup::setShown(bool shown)
{
    asking = shown;
    // Pointer blocking ends as closing begins, not when the fade is over.
    background().SetBlocksPointer(shown);
    PlayTowards(popupOpenTween, shown);
    PlayTowards(alphaTween, shown);
}
