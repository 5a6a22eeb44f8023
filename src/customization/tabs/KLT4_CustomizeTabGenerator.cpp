/*
 * Rebuilds the customize pages when the ride changes: it destroys the old pages, empties the
 * command handler, looks up the new ride's controllers and then stamps a page and a button for the
 * ride's information and for each assembly group. Buttons open pages through the main tab
 * controller, whose history drives the way back and the title. Pickers change the parts directly
 * or through commands, and the command handler they share keeps the edits for the confirm button.
 * The controllers must be found before the pages are filled, and the tabs reloaded once they are.
 */
#include "customization/tabs/KLT4_CustomizeTabGenerator.h"

#include "customization/editing/EditCommands.h"
#include "customization/parts/ColorablePart.h"
#include "customization/pickers/ColorPickerPreview.h"
#include "customization/pickers/Templates.h"
#include "customization/tabs/PartPickers.h"
#include "customization/tabs/RideInfoTabGenerator.h"
#include "engine/core/Living.h"
#include "interface/hud/tabs/TabCompanions.h"
#include "interface/hud/tabs/Unfolding.h"

using namespace engine;
using Generator = KLT4_CustomizeTabGenerator;

namespace {

// Must equal the name of the main controller's first tab: updateTitle tells by it whether there is
// a page to go back from.
constexpr std::string_view OverviewName = "Overview";

std::string TermFor(std::string_view name)
{
    // A group named "roof" gets the term "Customization/roof". Pages, buttons and panels all take
    // their captions from such terms.
    return fmt::format("Customization/{}", name);
}

} // namespace

void Generator::Describe(Fields<Generator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("targetForSubTabPanel", &Generator::targetForSubTabPanel);
    fields.Required("groupButton", &Generator::groupButton);
    fields.Required("groupButtonArrow", &Generator::groupButtonArrow);
    fields.Required("confirmAndDiscardBar", &Generator::confirmAndDiscardBar);
    fields.Required("commandHandler", &Generator::commandHandler);
    fields.Required("groupPanelPrefab", &Generator::groupPanelPrefab);
    fields.Required("subTabPanelPrefab", &Generator::subTabPanelPrefab);
    fields.Required("colorPartPanelPrefab", &Generator::colorPartPanelPrefab);
    fields.Required("customPartPanelPrefab", &Generator::customPartPanelPrefab);
    fields.Required("colorPickerSinglePrefab", &Generator::colorPickerSinglePrefab);
    fields.Required("colorPickerSingleHolder", &Generator::colorPickerSingleHolder);
    fields.Required("colorPickerMultiplePrefab", &Generator::colorPickerMultiplePrefab);
    fields.Required("partPickerPrefab", &Generator::partPickerPrefab);
    fields.Required("customPartItemPrefab", &Generator::customPartItemPrefab);
    fields.Required("texturePartItemPrefab", &Generator::texturePartItemPrefab);
    fields.Required("placeHolderPartItemPrefab", &Generator::placeHolderPartItemPrefab);
    fields.Required("instanceSelectionPrefab", &Generator::instanceSelectionPrefab);
    fields.Operation("GoToFirstTab", &Generator::GoToFirstTab);
}

void Generator::GoToFirstTab()
{
    // The title is read from the controller's history, so it is updated only after the wipe.
    mainController().WipeHistory();
    updateTitle();
}

void Generator::OnWake()
{
    groupButton->OnClick.Subscribe(this, &Generator::goBack);
    groupButtonArrow->OnClick.Subscribe(this, &Generator::goBack);
    Inside<ui::Button>(*confirmAndDiscardBar, "ConfirmButton").OnClick.Subscribe(this, &Generator::confirm);
}

void Generator::RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // For the ride already handled, the pages and the recorded edits stay as they are.
    if (&newActiveRide == oldHandledRide)
        return;
    // Goes over a snapshot, because destroying a page changes the list of children.
    for (Transform* page : targetForSubTabPanel->ChildrenSnapshot())
        DestroyNow(page);

    // Edits that were undone on the ride before must not be redone from here.
    if (commandHandler->CommandQueue().IsChanged())
        commandHandler->Discard();
    else
        commandHandler->Clear();

    // Looked up before the pages are built, as fillPage reads them. Each may come out null, and
    // then its kind of picker is left out.
    customizationManager = newActiveRide.FindInChildren<RideCustomizationManager>();
    coloringController = newActiveRide.FindInChildren<IRideColoration>();
    customizeController = newActiveRide.FindInChildren<ICustomizationController>();
    textureController = newActiveRide.FindInChildren<ITexturablesController>();

    addRideInfoPage();
    // Starts with the groups that have no parent; their buttons go to the main panel, after that
    // of the ride's information.
    addGroups(CustomizableAssemblyGroup::FindAllGroupsForCurrentRide(), nullptr, *TargetPanel());
    // Comes after all pages are stamped, so that the controller takes in the new ones and none of
    // those destroyed.
    mainController().ReloadTabs();
    GoToFirstTab();
}

void Generator::RideDeactivated()
{
    // Leaving may have discarded the edits past the handler.
    commandHandler->DisableButtonsIfNotNeeded();
    GoToFirstTab();
}

TabController& Generator::mainController() const
{
    return Inside<TabController>(*targetForSubTabPanel->Parent());
}

void Generator::confirm()
{
    // A ride without a customization manager has nothing to confirm to, so the button does nothing
    // there.
    if (customizationManager)
        commandHandler->Confirm(*customizationManager);
}

void Generator::goBack()
{
    mainController().GoToLastTab();
    updateTitle();
}

void Generator::updateTitle()
{
    const TabItem* page = mainController().GetLastTab();
    // Without a last page the overview is showing; its name then stands in, which also hides the
    // arrow below.
    const std::string_view name = page ? page->Name() : OverviewName;
    groupButtonArrow->GetObject().SetActive(name != OverviewName);
    setLocalizedText(*groupButton, TermFor(name));
}

void Generator::addRideInfoPage()
{
    auto* rideInfoGenerator = FindComponent<RideInfoTabGenerator>();
    // The lack of a generator costs only this page; RideChanged goes on to the groups.
    if (!rideInfoGenerator)
        return Log::Error("{} has no generator of the ride's information beside it", Path());
    ui::Button& button = rideInfoGenerator->createRideInfoGroupTab(*TargetPanel());
    TabItem& page = rideInfoGenerator->createRideInfoSubTab(*targetForSubTabPanel);
    linkPage(button, page, "general");
    rideInfoGenerator->createRideInfoContent(page);
}

void Generator::addGroups(const Groups& groups, const CustomizableAssemblyGroup* parent, Transform& buttonContainer)
{
    for (const CustomizableAssemblyGroup& group : Living(groups)) {
        // Each call goes through the whole list but takes only the direct children of `parent`.
        // Given A without a parent and B below A, the first call makes A's page and the call
        // nested in it makes B's. A group whose parent isn't in the list is never reached and gets
        // no page.
        if (group.Parent() != parent)
            continue;
        // Pages of every depth lie side by side under targetForSubTabPanel, where the main
        // controller finds them. Only the buttons nest: that of a subgroup goes into its parent's
        // content.
        TabItem& page = Stamp(*subTabPanelPrefab, *targetForSubTabPanel);
        linkPage(Stamp(*groupPanelPrefab, buttonContainer), page, group.GroupId());
        Transform& content = page.GetTransform().Child(0);
        // The group's own parts are added before the buttons of its subgroups.
        fillPage(group, content);
        addGroups(groups, &group, content);
    }
}

void Generator::linkPage(ui::Button& button, TabItem& page, const std::string& name)
{
    page.Close();
    // The title is later built from the page's Name, and the button's caption from this same name,
    // so the two agree.
    page.GetObject().SetName(name);
    button.GetObject().SetName(name + " button");
    setLocalizedText(button, TermFor(name));
    // The page owns the subscription, which therefore ends with it; the handler holds a plain
    // reference to the page and must not outlive it.
    button.OnClick.Subscribe(&page, [this, &page] {
        mainController().OpenTab(page);
        updateTitle();
    });
}

void Generator::fillPage(const CustomizableAssemblyGroup& group, Transform& content)
{
    if (coloringController)
        for (AbstractColorablePart* part : coloringController->PartsForGroup(group))
            addColorPicker(*part, content);

    if (customizeController) {
        for (const std::string& name : customizeController->DistinctSlotNamesForGroup(group)) {
            Refs<CustomizationSlot> instances = customizeController->SlotsForGroup(group);
            // One picker serves all slots of a name. Given seat 2, roof 1 and seat 1, the round
            // for "seat" drops the roof and sorts the rest into seat 1, seat 2, so the instances
            // are offered in order.
            std::erase_if(instances, [&](const CustomizationSlot* slot) { return slot->PartName() != name; });
            SortBy(instances, [](const CustomizationSlot* slot) { return slot->PartInstance(); });
            addPiecePicker(std::move(instances), content);
        }
    }

    if (textureController)
        for (TexturablePart* part : textureController->TexturablePartsForGroup(group))
            addTexturePicker(*part, content);

    // The pickers just stamped are this list's tabs, so its controller can take them in only now.
    Inside<TabController>(content).ReloadTabs();
}

ui::Button& Generator::addPanel(const ui::Button& panelTemplate, const AbstractPart& part, Transform& content) const
{
    ui::Button& panel = Stamp(panelTemplate, content);
    panel.GetObject().SetName(part.PartName() + " panel");
    setLocalizedText(panel, TermFor(part.PartName()));
    return panel;
}

void Generator::unfoldWith(ui::Button& panel, SubTabItem& picker)
{
    // The picker owns the subscription. Its parent is looked up at the click and must have a tab
    // controller, which does the unfolding.
    panel.OnClick.Subscribe(
        &picker, [&picker] { ToggleAndReveal(Inside<TabController>(*picker.GetTransform().Parent()), picker); });
    // The panel's state subscribes before the picker is closed, so that it hears of the closing
    // and starts out folded as well.
    Inside<TabButtonState>(panel).subscribeToTabItem(picker);
    picker.Close();
}

void Generator::addColorPicker(AbstractColorablePart& part, Transform& content)
{
    ui::Button& panel = addPanel(*colorPartPanelPrefab, part, content);
    const auto* paint = part.As<ColorablePart>();
    // Only a ColorablePart of type COLOR gets the single picker, which sits in a holder that does
    // the folding. Anything else, including a part that is no ColorablePart, gets the multiple
    // picker, which folds by its own SubTabItem.
    if (paint && paint->ColorationType() == COLORATION_TYPE::COLOR) {
        SubTabItem& holder = Stamp(*colorPickerSingleHolder, content);
        wireColorPicker(part, Stamp(*colorPickerSinglePrefab, holder.GetTransform()), panel);
        unfoldWith(panel, holder);
    } else {
        MultipleColorPicker& picker = Stamp(*colorPickerMultiplePrefab, content);
        // The number of colours is set first, since wireColorPicker fills in the part's colours
        // right after.
        picker.setupAvailableColorCount(part.AvailableColorsCount());
        wireColorPicker(part, picker, panel);
        unfoldWith(panel, Inside<SubTabItem>(picker));
    }
}

void Generator::wireColorPicker(AbstractColorablePart& part, Ref<IColorPicker> picker, ui::Button& panel)
{
    const Ref<AbstractColorablePart> target = part;
    // While a colour is being picked, each change is executed at once but not recorded. Only the
    // finished action goes to the handler, with the colours before and after it, so a long drag
    // makes a single entry.
    picker->OnColorsChanged.Subscribe(this,
                                      [target](const ColorList& live) { ChangeColorCommand(target, live).Execute(); });
    picker->OnPickActionFinished.Subscribe(this, [this, target](const ColorList& after, const ColorList& before) {
        commandHandler->Record<ChangeColorCommand>(target, after, before);
    });

    auto& preview = Inside<ColorPickerPreview>(panel);
    // The way back from part to picker: a colour changed by other means, such as an undo, shows up
    // in the picker and the preview too. The part can outlive the page, so the subscription
    // belongs to the preview and ends with it.
    part.OnColorChanged.Subscribe(&preview, [picker, &preview](const ColorList& colors) {
        picker->SetColors(colors);
        preview.setPreviewColors(colors);
    });
    // The subscription above tells only of later changes, so the present colours are put in by
    // hand.
    const ColorList colors = part.OrderedColorList(part.AvailableColorsCount());
    picker->SetupDefaultColors(colors);
    preview.setPreviewColors(colors);
}

void Generator::addPiecePicker(Refs<CustomizationSlot> instances, Transform& content)
{
    // `instances` must not be empty. The first slot stands for all of them: it names the panel,
    // and its pieces decide on the limit below.
    const CustomizationSlot& first = *instances.front();
    ui::Button& panel = addPanel(*customPartPanelPrefab, first, content);
    SubTabItem& grid = Stamp(*partPickerPrefab, content);

    InstanceSelectionController* chooser = nullptr;
    // A single slot leaves nothing to choose, so `chooser` stays null and is passed on to the
    // PiecePicker as such.
    if (instances.size() > 1) {
        const auto unlimited = [](const CustomizationPiece& piece) { return piece.PartMeta().Limit() == 0; };
        chooser = &Stamp(*instanceSelectionPrefab, panel.GetTransform());
        // The second argument is true only if every possible piece has a limit of 0, which counts
        // as unlimited; one limited piece is enough to make it false.
        chooser->Setup(Count(instances), std::ranges::all_of(Living(first.PossiblePieces()), unlimited));
        grid.OnTabStateChanged.Subscribe(chooser, [chooser](bool open) { chooser->GetObject().SetActive(open); });
    }
    // Follows the chooser's subscription, because it closes the grid: the chooser then hears of
    // that and is hidden from the start.
    unfoldWith(panel, grid);
    // The PiecePicker becomes a component of the grid and so goes when the page is destroyed. The
    // list is moved into it and is not to be used after this.
    grid.GetObject().Add<PiecePicker>().Setup(*commandHandler, std::move(instances), chooser, *customPartItemPrefab,
                                              *placeHolderPartItemPrefab);
}

void Generator::addTexturePicker(TexturablePart& part, Transform& content)
{
    ui::Button& panel = addPanel(*customPartPanelPrefab, part, content);
    SubTabItem& grid = Stamp(*partPickerPrefab, content);
    unfoldWith(panel, grid);
    // fillPage comes here only with a textureController, so it can be dereferenced. A texture
    // picker serves one part and needs no chooser.
    grid.GetObject().Add<TexturePicker>().Setup(*commandHandler, *textureController, part, *texturePartItemPrefab);
}
