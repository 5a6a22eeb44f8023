/*
 * Links grids of toggles with the customization data in both directions. A toggle that comes on
 * records a command with the command handler, and a change event from the slot, part or ride leads
 * back to mirror(), which sets the toggles silently so that the round ends there. An item's
 * position in `items` is the key to what it stands for, so items must be added in the order of the
 * pieces, textures or themes. Each picker adds its items first, then settles the paging, then
 * mirrors the present state.
 */
#include "customization/tabs/PartPickers.h"

#include "customization/editing/EditCommands.h"
#include "customization/pickers/PartPickerPageSystem.h"
#include "customization/pickers/Templates.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"

using namespace engine;

namespace {

constexpr int PiecesPerPage = 6;
constexpr int PicturesPerPage = 3;

} // namespace

ui::Toggle& PickerGrid::addItem(const ui::Toggle& itemTemplate, const std::shared_ptr<Sprite>& preview)
{
    ui::Toggle& item = Stamp(itemTemplate, GetTransform());
    // The size is read before the new item is stored, so the first item gets number 1.
    item.GetObject().SetName(fmt::format("{} {}", item.Name(), items.size() + 1));
    item.SetGroup(FindComponent<ui::ToggleGroup>());
    if (preview) {
        // The pickers are made along with the ride, so their pictures are read then rather than as a tab opens.
        if (preview->texture)
            preview->texture->ReadPixels();
        Inside<ui::Image>(item, "Image").SetSprite(preview);
    }
    return *items.emplace_back(item);
}

// An index outside the grid, or an item that has been destroyed, counts as not on, so callers may
// pass the result of a subtraction unchecked.
bool PickerGrid::isOn(int itemIndex) const
{
    return IsIndex(items, itemIndex) && items[itemIndex] && items[itemIndex]->IsOn();
}

void PickerGrid::removeItems()
{
    for (ui::Toggle& item : Living(items))
        DestroyNow(item.GetObject());
    items.clear();
}

void PickerGrid::setItemsPerPage(int itemsPerPage)
{
    const bool paged = itemsPerPage > 0;
    Inside<ui::Rect>(*this, "PageSystemHead").GetObject().SetActive(paged);

    auto& layout = Inside<ui::GridLayout>(*this);
    ui::Padding padding = layout.GetPadding();
    // Only the first call reads the template's padding; a later one could read the 0 set below. A
    // texture list that grows from 2 items to 4 thus gets the head's room back.
    roomForHead = roomForHead.value_or(padding.top);
    padding.top = paged ? *roomForHead : 0;
    layout.SetPadding(padding);

    if (paged)
        GetObject().FindOrAdd<PartPickerPageSystem>().Setup(GetObject(), itemsPerPage, true);
    else
        DestroyNow(FindComponent<PartPickerPageSystem>());
}

void PickerGrid::mirror(int itemIndex)
{
    // An index that no item has, such as -1, leaves all items off.
    for (int i = 0; i < Count(items); ++i)
        items[i]->SetOnSilently(i == itemIndex);
    if (auto* pages = FindComponent<PartPickerPageSystem>())
        pages->FindActivePage();
}

void PiecePicker::Setup(CustomizationCommandHandler& handler, Refs<CustomizationSlot> slots,
                        InstanceSelectionController* chooser, const ui::Toggle& itemTemplate,
                        const Object& placeholderTemplate)
{
    constexpr int LeastCells = 2;

    commandHandler = handler;
    instances = std::move(slots);
    instanceChooser = chooser;

    // The first slot answers for all of them, so `slots` must not be empty and its slots should
    // offer the same pieces.
    const CustomizationSlot& first = *instances.front();
    if (!first.RequiresSelection()) {
        // Elsewhere an item is found as piece index minus firstIndex. That fits the grid if
        // NoPiece is -1: piece 2 then sits at item 2 - (-1) = 3, behind the item for no piece.
        firstIndex = CustomizationSlot::NoPiece;
        addPiece(itemTemplate, firstIndex, nullptr);
    }
    const Refs<CustomizationPiece>& pieces = first.PossiblePieces();
    for (int i = 0; i < Count(pieces); ++i)
        addPiece(itemTemplate, i, pieces[i] ? pieces[i]->PartMeta().Preview() : nullptr);
    // One piece gets one placeholder and an empty list gets two. Placeholders stay out of `items`,
    // so they shift no index.
    for (int cells = Count(pieces); cells < LeastCells; ++cells)
        Instantiate(placeholderTemplate, &GetTransform()).SetActive(true);
    // The item for no piece is not counted: 5 pieces and that item still show at once, while 6
    // pieces turn paging on.
    setItemsPerPage(Count(pieces) >= PiecesPerPage ? PiecesPerPage : 0);
    mirrorSlots();

    for (CustomizationSlot& slot : Living(instances)) {
        slot.OnPieceChanged.Subscribe(this, [this] {
            // Stopping the pending routine first means that several slots changing in one frame
            // lead to a single mirroring. A hidden grid starts none, as OnEnable() catches up.
            toggleActivationRoutine.Stop();
            if (GetObject().IsActive())
                toggleActivationRoutine = StartRoutine(mirrorSlotsNextFrame());
        });
    }
    if (chooser) {
        // The item of the commonest piece is switched on, which gives that piece to every chosen instance; an item
        // that is on already applies nothing, so browsing the instances changes no piece.
        chooser->SelectedInstanceChanged.Subscribe(this, [this] {
            const int most = mostSelectedPiece();
            if (!isOn(most - firstIndex))
                apply(most);
            mirrorSlots();
        });
    }
}

void PiecePicker::addPiece(const ui::Toggle& itemTemplate, int index, const std::shared_ptr<Sprite>& preview)
{
    // When the choice moves, the toggle that goes off reports too; only the one that comes on may
    // apply its piece.
    addItem(itemTemplate, preview).OnValueChanged.Subscribe(this, [this, index](bool on) {
        if (on)
            apply(index);
    });
}

Refs<CustomizationSlot> PiecePicker::chosenInstances() const
{
    Refs<CustomizationSlot> chosen;
    // Without a chooser, position 0 stands for the single slot. Positions out of range and slots
    // that are gone are left out, so the result can be empty.
    for (const int position : instanceChooser ? instanceChooser->SelectedInstances() : std::vector{0})
        if (IsIndex(instances, position) && instances[position])
            chosen.push_back(instances[position]);
    return chosen;
}

int PiecePicker::mostSelectedPiece() const
{
    std::vector<int> shown;
    for (const CustomizationSlot* slot : chosenInstances())
        shown.push_back(slot->ActivatedPieceIndex());
    // Each index is weighed by how often it occurs, and max_element keeps the first of equals: for
    // 4, 1, 1, 4 all weigh 2, so the result is 4.
    const auto most = std::ranges::max_element(shown, {}, [&](int index) { return std::ranges::count(shown, index); });
    return most == shown.end() ? CustomizationSlot::NoPiece : *most;
}

void PiecePicker::apply(int index)
{
    const Refs<CustomizationSlot> chosen = chosenInstances();
    // One differing slot is enough to record a command for all chosen ones. With no slot chosen,
    // any_of is false and nothing is recorded.
    if (std::ranges::any_of(chosen, [index](const auto& slot) { return slot->ActivatedPieceIndex() != index; }))
        commandHandler->Record<ChangeCustomizationPiece>(chosen, index);
}

void PiecePicker::mirrorSlots()
{
    mirror(mostSelectedPiece() - firstIndex);
}

Routine PiecePicker::mirrorSlotsNextFrame()
{
    co_await NextFrame();
    mirrorSlots();
}

void TexturePicker::Setup(CustomizationCommandHandler& handler, const ITexturablesController& controller,
                          TexturablePart& texturable, const ui::Toggle& item)
{
    commandHandler = handler;
    textureController = controller;
    part = texturable;
    // Kept because fill() stamps new items from it at each theme change, so the template has to
    // outlive Setup().
    itemTemplate = item;
    fill();

    part->OnTextureChanged.Subscribe(this, &TexturePicker::mirrorPart);
    if (CustomizableRideInformation* information = CustomizableRideInformation::Of(texturable))
        information->OnThemeChanged.Subscribe(this, &TexturePicker::fill);
}

void TexturePicker::fill()
{
    // Items and textures are emptied together, even if the part is gone, since mirrorPart() uses
    // an index in one as an index in the other.
    removeItems();
    textures.clear();
    if (!part || !textureController)
        return;

    for (const IPreviewableTexture* entry : textureController->GetPossibleTexturesCustomizationsForPart(*part)) {
        const std::shared_ptr<Texture>& texture = textures.emplace_back(entry->Texture());
        // The lambda holds its own shared pointer; the reference into `textures` may dangle once
        // the vector grows.
        addItem(*itemTemplate, entry->Preview()).OnValueChanged.Subscribe(this, [this, texture](bool on) {
            if (on && part && part->CurrentTexture() != texture)
                commandHandler->Record<ChangeTextureCommand>(texture, part);
        });
    }
    // Three pictures still fit without pages; a fourth brings a second page.
    setItemsPerPage(Count(items) > PicturesPerPage ? PicturesPerPage : 0);
    mirrorPart();
}

void TexturePicker::mirrorPart()
{
    mirror(IndexOf(textures, part->CurrentTexture()));
}

void ThemePicker::Setup(CustomizationCommandHandler& handler, CustomizableRideInformation& ride,
                        const ui::Toggle& itemTemplate)
{
    commandHandler = handler;
    information = ride;
    listensFrom = Time::RealNow() + 1;

    // The group may stand with nothing on for a moment; choose() recognises that state and puts
    // the ride's theme back.
    Inside<ui::ToggleGroup>(*this).SetAllowsAllOff(true);
    for (const auto& theme : AvailableRideThemes::Instance().AvailableThemes()) {
        ui::Toggle& item = addItem(itemTemplate, theme->BackgroundWallTexture().Preview());
        item.OnValueChanged.Subscribe(this,
                                      [this, &item, name = theme->ThemeName()](bool on) { choose(item, name, on); });
    }
    setItemsPerPage(PicturesPerPage);
    mirrorTheme();
    ride.OnThemeChanged.Subscribe(this, &ThemePicker::mirrorTheme);
}

void ThemePicker::choose(ui::Toggle& item, const std::string& themeName, bool on)
{
    if (!information || !item.IsActiveAndEnabled())
        return;
    // Clicking the theme that is already on switches it off and leaves the group empty, so it is
    // switched on again here. Changes that come too early are undone the same way.
    if (Time::RealNow() < listensFrom || !item.Group()->ActiveToggle())
        return mirrorTheme();
    if (!on || themeName == information->ThemeName())
        return;

    // The ride itself is not written here; the command receives it together with a changed copy.
    CustomizableRideInformationData edited;
    edited.CopyFrom(*information);
    edited.SetThemeName(themeName);
    commandHandler->Record<ChangeRideInfoCommand>(*information, edited);
}

void ThemePicker::mirrorTheme()
{
    mirror(IndexOf(AvailableRideThemes::Instance().AvailableThemes(), information->Theme()));
}
