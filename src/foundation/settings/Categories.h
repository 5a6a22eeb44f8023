/*
 * Names the pages of settings and leaves their contents to generateSettings(). The caching sits in
 * AbstractSettingsCategory, so a page supplies just an ID and a list of setting kinds. A bundle
 * picks the pages that it wants.
 */
#pragma once

#include "foundation/settings/SettingsBundle.h"

/// The screen's settings, for a game's own graphics page to add to.
class GraphicSettingsCategory : public AbstractSettingsCategory {
public:
    std::string ID() const override { return "graphics"; }

protected:
    SettingList generateSettings() const override;
};

// Inherits the ID "graphics", so it takes the place of the base page instead of standing next to
// it.
class KLT4GraphicsCategory final : public GraphicSettingsCategory {
protected:
    SettingList generateSettings() const override;
};

class AudioSettingsCategory final : public AbstractSettingsCategory {
public:
    std::string ID() const override { return "audio"; }

protected:
    SettingList generateSettings() const override;
};

class KLT4GameSettings final : public AbstractSettingsCategory {
public:
    std::string ID() const override { return "game"; }

protected:
    SettingList generateSettings() const override;
};

/// For a bundle whose player looks around with the mouse.
class ControlSettingsCategory final : public AbstractSettingsCategory {
public:
    std::string ID() const override { return "controls"; }

protected:
    SettingList generateSettings() const override;
};

// Has the same ID as ControlSettingsCategory, so a bundle should hold one of the two.
class KLT4ControlSettingsCategory final : public AbstractSettingsCategory {
public:
    std::string ID() const override { return "controls"; }

protected:
    SettingList generateSettings() const override;
};
