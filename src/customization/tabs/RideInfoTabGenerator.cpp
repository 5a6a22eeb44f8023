/*
 * Fills a tab page with input fields, colour pickers and a theme grid for the active ride, and
 * keeps them in step with the ride's data. createRideInfoGroupTab() finds the ride's information
 * and createRideInfoContent() its character limits, and the controls built after that rely on
 * both. Names, logo lines and themes go through recorded commands made from an edited copy,
 * whereas colours are written into the ride's logo itself. Changes from elsewhere return through
 * the information's events and are shown silently, so they are not taken for input.
 */
#include "customization/tabs/RideInfoTabGenerator.h"

#include "customization/editing/EditCommands.h"
#include "customization/pickers/Templates.h"
#include "customization/sign/LogoSign.h"
#include "customization/tabs/PartPickers.h"
#include "engine/scene/Search.h"
#include "engine/text/Utf8.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "foundation/localization/Loca.h"
#include "interface/hud/messages/TooltipHandler.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using rides::ActiveRideRegistrar;

namespace {

/// Keeps the camera on a sign for as long as its own object is in view.
class SignCloseUp : public Component {
public:
    Ref<LogoSign> sign;

protected:
    void OnEnable() override
    {
        if (isOperated())
            sign->FocusOnLogoSign();
    }

    void OnDisable() override
    {
        if (isOperated())
            sign->ReturnToSavedCamera();
    }

private:
    /// The cameras of a ride that was left stay off.
    bool isOperated() const
    {
        // Asked afresh at each enable and disable, because the active ride may have changed in
        // between. A missing registrar or sign means no, which leaves the camera alone.
        const ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing();
        return sign && registrar && registrar->ActiveRide() == rides::Ride::AssociatedRide(*sign);
    }
};

} // namespace

void RideInfoTabGenerator::Describe(Fields<RideInfoTabGenerator>& fields)
{
    fields.Required("commandHandler", &RideInfoTabGenerator::commandHandler);
    fields.Required("groupPanelPrefab", &RideInfoTabGenerator::groupPanelPrefab);
    fields.Required("subTabPanelPrefab", &RideInfoTabGenerator::subTabPanelPrefab);
    fields.Required("titlePanelPrefab", &RideInfoTabGenerator::titlePanelPrefab);
    fields.Required("namePanelPrefab", &RideInfoTabGenerator::namePanelPrefab);
    fields.Required("singleColorPrefab", &RideInfoTabGenerator::singleColorPrefab);
    fields.Required("twoColorPrefab", &RideInfoTabGenerator::twoColorPrefab);
    fields.Required("partPickerPrefab", &RideInfoTabGenerator::partPickerPrefab);
    fields.Required("themeItemPrefab", &RideInfoTabGenerator::themeItemPrefab);
}

ui::Button& RideInfoTabGenerator::createRideInfoGroupTab(Transform& container)
{
    const rides::Ride* ride = ActiveRideRegistrar::Instance().ActiveRide();
    // Replaced on each call, and null without an active ride; createRideInfoContent() then returns
    // before it adds anything.
    rideInformationController = ride ? ride->FindInChildren<CustomizableRideInformation>() : nullptr;
    ui::Button& button = Stamp(*groupPanelPrefab, container);
    Inside<ui::Text>(button).SetText(Loca::Get("Customization/general", true));
    return button;
}

TabItem& RideInfoTabGenerator::createRideInfoSubTab(Transform& container)
{
    return Stamp(*subTabPanelPrefab, container);
}

void RideInfoTabGenerator::createRideInfoContent(TabItem& page)
{
    if (!rideInformationController)
        return;
    limiter = rideInformationController->FindComponent<SetLogoMaximumCharacterLimit>();
    if (!limiter)
        return Log::Error("{} has no limits for its logo", rideInformationController->Path());
    // The sign is handed over in the initializer because OnEnable() already needs it. If the ride
    // has no sign it stays null, and the camera does not move.
    page.GetObject().Add<SignCloseUp>(
        [&](SignCloseUp& closeUp) { closeUp.sign = rideInformationController->FindInChildren<LogoSign>(); });

    Transform& content = page.GetTransform().Child(0);
    addHeading("Customization/ride_name", content);
    addNameInput(content);

    addHeading("Customization/logo", content);
    addLogoLineInput("Top line", &LogoSpecification::nameTop, limiter->MaxTopCharacters(), content);
    addLogoLineInput("Bottom line", &LogoSpecification::nameBottom, limiter->MaxBottomCharacters(), content);
    addLogoColorPicker(content);

    addHeading("Customization/theme_picking", content);
    addThemeName(content);
    TabItem& grid = Stamp(*partPickerPrefab, content);
    grid.Open();
    grid.GetObject().Add<ThemePicker>().Setup(*commandHandler, *rideInformationController, *themeItemPrefab);
}

void RideInfoTabGenerator::addHeading(const std::string& term, Transform& content) const
{
    Inside<ui::LocalizedLabel>(Instantiate(*titlePanelPrefab, &content)).SetTerm(term);
}

ui::TextField& RideInfoTabGenerator::addInput(const std::string& name, int maxCharacters, Transform& content)
{
    ui::TextField& input = Stamp(*namePanelPrefab, content);
    input.GetObject().SetName(name);
    // One character more than allowed gets through, so that the handler below can notice the
    // excess. With a maximum of 10 the field takes an 11th, the text is cut back to 10 and the
    // warning appears.
    input.SetCharacterLimit(maxCharacters + 1);
    input.OnValueChanged.Subscribe(this, [&input, maxCharacters](const std::string& text) {
        // Characters are counted, not bytes, so an accented letter does not use up two places.
        // After the cut the text fits, so a further call from SetText() would end here.
        if (std::cmp_less_equal(Utf8::Length(text), maxCharacters))
            return;
        input.SetText(Utf8::Prefix(text, maxCharacters));
        warn(input, "input_field_full");
    });
    return input;
}

void RideInfoTabGenerator::addNameInput(Transform& content)
{
    // The name is spread over both logo lines, so it may be as long as the two together: limits of
    // 12 and 8 allow 20.
    ui::TextField& input = addInput("Ride name", limiter->MaxTopCharacters() + limiter->MaxBottomCharacters(), content);
    input.SetTextSilently(rideInformationController->RideName());
    // The subscription belongs to the field rather than to this generator, since the callback uses
    // the field.
    rideInformationController->OnNameChanged.Subscribe(&input, &ui::TextField::SetTextSilently);
    // Recording waits for the end of editing, so a whole edit makes one step instead of one for
    // each key.
    input.OnEndEdit.Subscribe(this, [this, &input](const std::string& name) { changeRideName(name, input); });
}

void RideInfoTabGenerator::addLogoLineInput(const std::string& name, LogoLine line, int maxCharacters,
                                            Transform& content)
{
    ui::TextField& input = addInput(name, maxCharacters, content);
    // A missing logo leaves the text as it is. `line` is a pointer to member, which lets one
    // method serve both the top and the bottom line.
    const auto show = [&input, line](const LogoSpecification* logo) {
        if (logo)
            input.SetTextSilently(logo->*line);
    };
    show(rideInformationController->Logo().get());
    rideInformationController->OnSpecificationChanged.Subscribe(&input, show);
    input.OnEndEdit.Subscribe(this, [this, line](const std::string& text) { changeLogoLine(line, text); });
}

void RideInfoTabGenerator::addLogoColorPicker(Transform& content)
{
    // The callbacks hold this reference instead of reading the member, which a later
    // createRideInfoGroupTab() may point at another ride. They can also tell from it whether their
    // ride still exists.
    const Ref<CustomizableRideInformation> information = rideInformationController;
    IColorPicker* picker = nullptr;
    // The mode is read once, while the page is built; a later change of it does not exchange the
    // picker.
    if (information->Logo()->coloringMode == ColorType::SingleColor) {
        picker = &Stamp(*singleColorPrefab, content);
    } else {
        MultipleColorPicker& pair = Stamp(*twoColorPrefab, content);
        pair.setupAvailableColorCount(2);
        picker = &pair;
    }

    const auto show = [picker](const LogoSpecification* logo) {
        if (logo)
            picker->SetColors({logo->color, logo->colorSecondary});
    };
    show(information->Logo().get());
    information->OnSpecificationChanged.Subscribe(&content, show);

    const auto write = [information](const ColorList& colors) {
        if (!information)
            return;
        // The list must hold at least one colour. With exactly one, the secondary colour stays
        // untouched.
        information->Logo()->color = colors.front();
        if (colors.size() > 1)
            information->Logo()->colorSecondary = colors[1];
    };
    picker->OnColorsChanged.Subscribe(this, write);
    // A colour from the strip of recent ones comes without a live change.
    picker->OnPickActionFinished.Subscribe(this, [information, write](const ColorList& colors, const ColorList&) {
        write(colors);
        // write() only sets fields of the logo, which notifies nobody; handing the same logo back
        // through SetLogo() marks the end of the pick.
        if (information)
            information->SetLogo(information->Logo());
    });
}

void RideInfoTabGenerator::addThemeName(Transform& content)
{
    ui::TextField& input = Stamp(*namePanelPrefab, content);
    // Taken before the input is destroyed below, after which `input` must not be used. The panel
    // stays behind as a plain label that cannot be typed into.
    Object& panel = input.GetObject();
    panel.SetName("Theme name");
    input.SetTextSilently(rideInformationController->ThemeName());
    DestroyNow(input);
    DestroyNow(panel.GetTransform().FindChild("Ring"));

    // A name without a translation shows as it is.
    auto& label = Inside<ui::LocalizedLabel>(panel, "Text");
    const auto show = [&label](const RideTexturationTheme* theme, const RideTexturationTheme*) {
        if (theme)
            label.SetTerm(theme->ThemeName());
    };
    show(rideInformationController->Theme().get(), nullptr);
    rideInformationController->OnThemeChanged.Subscribe(&label, show);
}

void RideInfoTabGenerator::changeRideName(const std::string& name, const ui::TextField& input)
{
    // Leaving the field without a change ends the edit too, and must not add a step to the
    // history.
    if (!rideInformationController || name == rideInformationController->RideName())
        return;
    const LogoLines lines = limiter->Split(name);
    if (lines.shortened)
        warn(input, "text_was_shortend");

    CustomizableRideInformationData edited = editableCopy();
    // The ride name keeps the full text even if Split() had to shorten the logo lines.
    edited.SetRideName(name);
    edited.Logo()->nameTop = lines.top;
    edited.Logo()->nameBottom = lines.bottom;
    commandHandler->Record<ChangeRideInfoCommand>(*rideInformationController, edited);
}

void RideInfoTabGenerator::changeLogoLine(LogoLine line, const std::string& text)
{
    if (!rideInformationController)
        return;
    // The const covers the copy's own members, not the logo behind its pointer, so the chosen line
    // can still be written. The ride name is left alone.
    const CustomizableRideInformationData edited = editableCopy();
    (*edited.Logo()).*line = text;
    commandHandler->Record<ChangeRideInfoCommand>(*rideInformationController, edited);
}

CustomizableRideInformationData RideInfoTabGenerator::editableCopy() const
{
    CustomizableRideInformationData copy;
    copy.CopyFrom(*rideInformationController);
    // Copying the data may leave both sides sharing one logo, so it is cloned before anyone edits
    // it. The ride must have a logo, as the pointer is dereferenced unchecked.
    copy.SetLogo(std::make_shared<LogoSpecification>(*copy.Logo()));
    return copy;
}

void RideInfoTabGenerator::warn(const ui::TextField& input, std::string_view term)
{
    constexpr float Seconds = 3;

    // The first handler of that name shows the text and ends the search; if none is loaded, the
    // warning is dropped without a log entry.
    for (TooltipHandler* tooltip : FindAllLoaded<TooltipHandler>())
        if (tooltip->Name() == "TooltipItem")
            return tooltip->ShowTooltip(Inside<ui::Rect>(input), Loca::Get(term, true), Seconds);
}
