#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/rides/RideTicketData.h"

class TicketMenuConstructor;

/// A ticket on the screen. In the list it has a toggle beside it, and an animator with the flag "selected".
class RideTicketRepresentation : public engine::Component {
public:
    static void Describe(engine::Fields<RideTicketRepresentation>& fields);

    void ApplyRepresentation(RideTicket ticket);
    const RideTicket& Ticket() const { return ticketData; }
    void OnToggleValueChanged(bool value);

protected:
    void OnWake() override;

private:
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> pattern;
    engine::Ref<engine::ui::Text> nameField;

    RideTicket ticketData;
    engine::Ref<TicketMenuConstructor> ticketMenuConstructor;
};

/// Lists all tickets, the newest first, and remembers the one that was selected last.
class TicketMenuConstructor : public engine::Component {
public:
    static void Describe(engine::Fields<TicketMenuConstructor>& fields);

    void BuildMenu();
    /// Null while none is.
    RideTicket SelectedTicket() const;

    /// Kept in the preferences.
    std::string LastSelectedRideName() const;
    void SetLastSelectedRideName(const std::string& name);

protected:
    void OnStart() override;

private:
    engine::Routine scrollTo(int index);

    std::shared_ptr<const RideTicketDataPackage> rideTicketDataPackage;
    engine::Ref<engine::Object> ticketTemplate;
    engine::Ref<engine::Transform> container;
    /// A child of the container that a rebuild leaves in place.
    engine::Ref<engine::Transform> TitleInScrollRect;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;

    std::vector<RideTicket> rides;
    std::string lastSelectedRideName;
    engine::Refs<RideTicketRepresentation> spawnedTickets;
};
