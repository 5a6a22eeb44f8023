/*
 * Builds the list of tickets and keeps the choice across sessions. At the start the tickets are
 * sorted and the remembered name is read, then BuildMenu makes one widget per ticket and switches
 * on the remembered one. A widget whose toggle goes on reports its ride name back to the list,
 * which stores it in the preferences.
 */
#include "flow/menu/TicketList.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/scene/Search.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr std::string_view SelectionKey = "lastSelectedRideName";

} // namespace

void RideTicketRepresentation::Describe(Fields<RideTicketRepresentation>& fields)
{
    fields.Required("background", &RideTicketRepresentation::background);
    fields.Required("pattern", &RideTicketRepresentation::pattern);
    fields.Required("nameField", &RideTicketRepresentation::nameField);
    fields.Operation("OnToggleValueChanged", &RideTicketRepresentation::OnToggleValueChanged);
}

void RideTicketRepresentation::ApplyRepresentation(RideTicket ticket)
{
    ticketData = std::move(ticket);
    pattern->SetSprite(ticketData->PatternDesign());
    pattern->SetColor(ticketData->PatternColor());
    background->SetColor(ticketData->BackgroundColor());
    // Only the shown text is in capitals; the selection is remembered under the unchanged
    // RideName.
    nameField->SetText(Utf8::ToUpper(ticketData->RideName()));
}

void RideTicketRepresentation::OnToggleValueChanged(bool value)
{
    // The animator is optional, as a ticket can also be shown outside the list.
    if (auto* animator = FindComponent<Animator>())
        animator->SetBool("selected", value);
    // Going off stores nothing, so the remembered name stays until another ticket is switched on.
    if (value && ticketData && ticketMenuConstructor)
        ticketMenuConstructor->SetLastSelectedRideName(ticketData->RideName());
}

void RideTicketRepresentation::OnWake()
{
    ticketMenuConstructor = FindLoaded<TicketMenuConstructor>();
}

void TicketMenuConstructor::Describe(Fields<TicketMenuConstructor>& fields)
{
    fields.Required("rideTicketDataPackage", &TicketMenuConstructor::rideTicketDataPackage);
    fields.Required("ticketTemplate", &TicketMenuConstructor::ticketTemplate);
    fields.Required("container", &TicketMenuConstructor::container);
    fields.Optional("TitleInScrollRect", &TicketMenuConstructor::TitleInScrollRect);
    fields.Required("scrollRect", &TicketMenuConstructor::scrollRect);
    fields.Required("toggleGroup", &TicketMenuConstructor::toggleGroup);
}

void TicketMenuConstructor::OnStart()
{
    rides = rideTicketDataPackage->Rides();
    std::ranges::stable_sort(rides, std::greater(), &RideTicketData::CreationDate);
    // Read before BuildMenu, which looks for this name among the rides.
    lastSelectedRideName = LastSelectedRideName();
    BuildMenu();
}

// Can be called again: it uses the rides sorted at the start and the name held in
// lastSelectedRideName.
void TicketMenuConstructor::BuildMenu()
{
    spawnedTickets.clear();
    for (Transform* child : container->Children())
        if (child != TitleInScrollRect)
            Destroy(child);

    for (const RideTicket& ticket : rides) {
        Object& widget = Instantiate(*ticketTemplate, container);
        widget.GetTransform().SetLocalScale(Vector3::One);
        auto* shown = widget.FindComponent<RideTicketRepresentation>();
        auto* toggle = widget.FindComponent<ui::Toggle>();
        // A template without either component ends the build at the first ticket, before anything
        // is selected.
        if (!shown || !toggle)
            return Log::Error("{}: the ticket template needs a RideTicketRepresentation and a Toggle", Path());
        shown->ApplyRepresentation(ticket);
        toggle->SetGroup(toggleGroup);
        spawnedTickets.push_back(shown);
    }

    // A name that is unknown falls back to the first ticket, without scrolling. With no rides at
    // all, index 0 is out of range and nothing is switched on.
    const auto remembered = std::ranges::find(rides, lastSelectedRideName, &RideTicketData::RideName);
    const int index = remembered == rides.end() ? 0 : static_cast<int>(remembered - rides.begin());
    if (IsIndex(spawnedTickets, index))
        spawnedTickets[index]->FindComponent<ui::Toggle>()->SetOn(true);
    if (remembered != rides.end())
        StartRoutine(scrollTo(index));
}

RideTicket TicketMenuConstructor::SelectedTicket() const
{
    const ui::Toggle* toggle = toggleGroup->ActiveToggle();
    const auto* shown = toggle ? toggle->FindComponent<RideTicketRepresentation>() : nullptr;
    return shown ? shown->Ticket() : nullptr;
}

std::string TicketMenuConstructor::LastSelectedRideName() const
{
    return Use<Preferences>().GetString(SelectionKey);
}

void TicketMenuConstructor::SetLastSelectedRideName(const std::string& name)
{
    // The member and the preference change together, so a rebuild and the next session pick the
    // same ride.
    lastSelectedRideName = name;
    Use<Preferences>().SetString(SelectionKey, name);
    Use<Preferences>().Save();
}

Routine TicketMenuConstructor::scrollTo(int index)
{
    co_await NextFrame();
    // With five tickets, index 0 gives 1, index 2 gives 0.5 and index 4 gives 0. The max keeps a
    // single ticket from dividing by zero.
    scrollRect->SetVerticalPosition(1 - static_cast<float>(index) / static_cast<float>(std::max(1, Count(rides) - 1)));
}
