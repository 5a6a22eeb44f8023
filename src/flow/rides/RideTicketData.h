#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

/// A ride as the main menu offers it.
class RideTicketData : public engine::Asset {
public:
    static void Describe(engine::Fields<RideTicketData>& fields);

    engine::Color BackgroundColor() const { return backgroundColor; }
    engine::Color PatternColor() const { return patternColor; }
    /// The pattern on the ticket.
    const std::shared_ptr<engine::Sprite>& PatternDesign() const { return patternDesign; }
    /// The tile of the loading screen.
    const std::shared_ptr<engine::Sprite>& PatternTile() const { return patternTile; }
    /// The first is the card's picture.
    const std::vector<std::string>& PreviewImagePaths() const { return previewImagePaths; }
    /// Null for a picture that is missing.
    std::shared_ptr<engine::Sprite> LoadPreview(std::size_t index) const;
    const std::string& ProductId() const { return productId; }
    const std::string& RideName() const { return rideName; }
    const std::string& RideScene() const { return rideScene; }
    /// Larger is newer.
    int CreationDate() const { return creationDate; }

    /// Kept in the save file: local time in units of 100 ns since the year 1, or 0 for never.
    std::int64_t LastPlayTime() const;
    void SetLastPlayTime(std::int64_t ticks) const;
    static std::int64_t TicksNow();

private:
    std::string playTimeKey() const { return productId + "_LastPlayTime"; }

    engine::Color backgroundColor = engine::Color::White;
    engine::Color patternColor = engine::Color::White;
    std::shared_ptr<engine::Sprite> patternDesign;
    std::shared_ptr<engine::Sprite> patternTile;
    std::vector<std::string> previewImagePaths;
    std::string productId;
    std::string rideName;
    std::string rideScene;
    int creationDate = 0;
};

using RideTicket = std::shared_ptr<const RideTicketData>;

/// The tickets of the main menu.
class RideTicketDataPackage : public engine::Asset {
public:
    static void Describe(engine::Fields<RideTicketDataPackage>& fields);

    const std::vector<RideTicket>& Rides() const { return rides; }

private:
    std::vector<RideTicket> rides;
};
