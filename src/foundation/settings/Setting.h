#pragma once

#include <string>
#include <vector>

/// One thing that the player can set.
class ISetting {
public:
    virtual ~ISetting() = default;

    /// Names the setting in the preferences, and its label as the term "Settings/" + ID.
    virtual std::string ID() const = 0;
    /// Whether the settings screen shows it.
    virtual bool UserChoosable() const = 0;
    /// Pushes the current value into the engine or the game.
    virtual void Apply() = 0;
};

class AbstractSetting : public ISetting {
public:
    bool UserChoosable() const override { return true; }
};

class BoolBasedSetting : public AbstractSetting {
public:
    virtual bool Default() const { return true; }

    bool Value = false;
};

class FloatBasedSetting : public AbstractSetting {
public:
    FloatBasedSetting(float min, float max) : Min(min), Max(max) {}

    virtual float Default() const { return Max; }

    float Min;
    float Max;
    float Value = 0;
};

/// A choice among named levels.
class LevelBasedSetting : public AbstractSetting {
public:
    /// Each is labelled by the term "Settings/" + its name.
    virtual std::vector<std::string> AvailableLevels() const = 0;
    virtual int DefaultSelectedLevel() const { return static_cast<int>(AvailableLevels().size()) - 1; }

    /// An index into the levels. It comes from the player's disk unchecked, so it may lie outside them.
    int SelectedLevel = 0;

protected:
    bool hasValidLevel() const { return SelectedLevel >= 0 && SelectedLevel < std::ssize(AvailableLevels()); }
};
