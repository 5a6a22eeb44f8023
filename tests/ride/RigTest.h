#pragma once

#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

/// For bare rigs: a ride's mechanism without its looks.
class RigTest : public SceneTest {
protected:
    /// Adds a scene of these objects, and runs its first frame.
    void Start(const std::string& objects)
    {
        Load("return { " + objects + " }");
        Step();
    }

    /// Why a scene of these objects fails to load.
    std::string Refusal(const std::string& objects) { return TryLoad("return { " + objects + " }").Message(); }

    rides::SimpleFloatValueProvider& Lever(std::string_view object = {})
    {
        return Get<rides::SimpleFloatValueProvider>(object);
    }
    rides::SimpleBoolValueProvider& Switch(std::string_view object = {})
    {
        return Get<rides::SimpleBoolValueProvider>(object);
    }
    engine::Transform& Pose(std::string_view object) { return Get(object).GetTransform(); }

    /// Appends `name` to `heard` at each raise.
    template <class... Args>
    void Listen(engine::Event<Args...>& event, std::string name)
    {
        event.Subscribe(&listener, [this, name] { heard.push_back(name); });
    }
    /// What has been heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    /// Owns the test's subscriptions, so that they end before the world does.
    engine::Tracked listener;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
