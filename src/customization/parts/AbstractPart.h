#pragma once

#include "engine/scene/Component.h"

/// What identifies a part within its group, on the ride and in a preset alike.
class IAbstractPartData {
public:
    /// The instance number of a part that exists only once.
    static constexpr int NoInstance = -1;

    virtual ~IAbstractPartData() = default;

    virtual const std::string& PartName() const = 0;
    virtual void SetPartName(std::string name) = 0;
    /// Counts from 1 among the parts of one name.
    virtual int PartInstance() const = 0;
    virtual void SetPartInstance(int instance) = 0;
};

/// Something on a ride whose look the operator may change.
class AbstractPart : public engine::Component, public virtual IAbstractPartData {
public:
    static void Describe(engine::Fields<AbstractPart>& fields);

    const std::string& PartName() const override { return partName; }
    int PartInstance() const override { return partInstance; }
    /// Both do nothing, so that no preset renames or renumbers a part.
    void SetPartName(std::string) override {}
    void SetPartInstance(int) override {}

    /// "Seat__3", or "Seat" without an instance number.
    std::string PartID() const;

    /// For parts that are made in code. A second call is logged as an error, but holds.
    void initPartName(std::string name);
    void initPartInstance(int instance);

protected:
    AbstractPart() = default;

    /// Tells the ride, if there is one, that it looks different.
    void fireAppearanceChange() const;

private:
    int partInstance = NoInstance;
    std::string partName;
};

/// A part's record in a preset.
class AbstractPartData : public virtual IAbstractPartData {
public:
    const std::string& PartName() const override { return partName; }
    void SetPartName(std::string name) override { partName = std::move(name); }
    int PartInstance() const override { return partInstance; }
    void SetPartInstance(int instance) override { partInstance = instance; }

private:
    std::string partName;
    int partInstance = 0;
};
